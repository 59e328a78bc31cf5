/*
 * Joins a sound's name and transform with a Playback, which alone decides the position and whether
 * the channel still sounds. HeadlessSound creates these channels and drops them from its active
 * list once playing() is false.
 */
#pragma once
// One recorded playback: sounds for its span of virtual time, or until stopped.

#include "runtime/services/Playback.hpp"
#include "runtime/services/Sound.hpp"

#include <string>

namespace rt {

class HeadlessChannel : public SoundChannel {
public:
    HeadlessChannel(std::string sound, Playback playback, SoundTransform transform)
        : sound_(std::move(sound)), playback_(playback), transform_(transform) {}

    void stop() override { playback_.stop(); }
    double position() const override { return playback_.position(); }
    SoundTransform soundTransform() const override { return transform_; }
    // Stored only to be read back; the volume and pan in HeadlessSound's play record stay as first
    // asked.
    void setSoundTransform(const SoundTransform& transform) override { transform_ = transform; }
    bool playing() const override { return playback_.sounding(); }

    const std::string& sound() const { return sound_; }
    bool stopped() const { return playback_.stopped(); }

private:
    std::string sound_;
    Playback playback_;
    SoundTransform transform_;
};

} // namespace rt

#!/usr/bin/env python3
"""Writes assets/<Episode>/screens.json: the stand-in art of the nine episodes' screens.

Every button, toggle, clip, text field and frame that screens/ names is placed here on the 800 by 480
stage, large enough to tap, with an emoji and a caption. Run it from anywhere after changing it:

    python3 screens/art/screens_art.py

The files it writes are committed; the screens test checks that every name the code uses resolves.
"""

import json
import os
import re
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "levels"))
import plainwords  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

INK = "#333344"


class Library:
    def __init__(self, episode):
        self.episode = episode
        self.symbols = {}

    def add(self, name, **fields):
        if name in self.symbols:
            if self.symbols[name] != fields:
                sys.exit(f"{self.episode}: symbol {name} defined twice differently")
            return name
        self.symbols[name] = fields
        return name

    def write(self):
        plainwords.readable(self.symbols)
        path = os.path.join(ROOT, "assets", self.episode, "screens.json")
        lines = ["// Stand-in art of the " + self.episode + " screens, written by screens/art/screens_art.py.",
                 "{", '  "module": "%s",' % self.episode, '  "symbols": {']
        names = sorted(self.symbols)
        for i, name in enumerate(names):
            sep = "," if i + 1 < len(names) else ""
            lines.append("    %s: %s%s" % (json.dumps(name), json.dumps(self.symbols[name], ensure_ascii=False), sep))
        lines += ["  }", "}", ""]
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines))


# ---- placements ------------------------------------------------------------------------------------


def place(name, symbol, x=0, y=0, **more):
    child = {"name": name, "symbol": symbol, "x": x, "y": y}
    child.update(more)
    return child


def text(name, words, x, y, w=300, h=30, size=18, color=INK, align="center", bold=False, **more):
    child = {"name": name, "text": {"text": words, "width": w, "height": h, "size": size, "color": color,
                                     "align": align, "bold": bold}, "x": x, "y": y, "mouseEnabled": False}
    child.update(more)
    return child


def title(words, color=INK, y=18, narrow=False):
    """The screen's heading; `narrow` leaves the top-right corner to the toggles and close button."""
    return text("title", words, 120, y, w=420 if narrow else 560, h=44, size=30, color=color, bold=True)


def lines(name, rows, x, y, w=560, size=17, **more):
    return [text("%s%d" % (name, i + 1), row, x, y + 30 * i, w=w, h=28, size=size, align="left", **more)
            for i, row in enumerate(rows)]


# ---- shared symbols --------------------------------------------------------------------------------

BUTTONS = {
    # kind: emoji, caption, fill, width, height
    "play": ("▶️", "Play", "#8fe388", 150, 110),
    "instructions": ("📖", "How to play", "#9fd4ff", 110, 84),
    "settings": ("⚙️", "Settings", "#e0d2ff", 110, 84),
    "credits": ("🎬", "Credits", "#ffe08a", 110, 84),
    "moreGames": ("🎮", "More games", "#ffd1dc", 110, 84),
    "addGames": ("➕", "Add games", "#d8f5d0", 110, 84),
    "close": ("✖️", "Close", "#ffc9c9", 80, 80),
    "back": ("↩️", "Back", "#ffe8a3", 120, 84),
    "start": ("🚀", "Start", "#8fe388", 150, 100),
    "resume": ("▶️", "Resume", "#8fe388", 140, 100),
    "home": ("🏠", "Home", "#ffd8a8", 120, 90),
    "playAgain": ("🔄", "Play again", "#8fe388", 150, 100),
    "replay": ("🔁", "Replay", "#c8f0ff", 110, 84),
    "social": ("👍", "Social page", "#c9d8ff", 100, 80),
    "rate": ("⭐", "Rate us", "#fff0a0", 100, 80),
    "portal": ("🌐", "Portal", "#d0f0ff", 100, 80),
    "game": ("🕹️", "Another game", "#f0e0ff", 90, 80),
    "yes": ("✅", "Yes", "#c8f7c5", 120, 90),
    "no": ("❌", "No", "#ffd0d0", 120, 90),
}


CAPTION_ROOM = 24  # a caption's height and gap under its box


def button_symbol(lib, kind, h=None):
    emoji, caption, fill, w, height = BUTTONS[kind]
    return lib.add("scrBtn_" + kind + ("_%d" % h if h else ""), look={"shape": "roundRect", "fill": fill, "stroke": "#ffffff", "emoji": emoji,
                              "box": [w, h or height], "caption": caption, "captionSize": 14},
                   mouseChildren=False, buttonMode=True)


def button(lib, name, kind, x, y, **more):
    """A button centred at x, y; near the bottom edge a lower one, so that its caption stays on the stage."""
    h = BUTTONS[kind][4]
    low = 2 * (480 - CAPTION_ROOM - y) if y + h / 2 + CAPTION_ROOM > 480 else None
    return place(name, button_symbol(lib, kind, low), x, y, **more)


def prop(lib, name, emoji, x, y, caption="", size=80, **more):
    """A picture with no behaviour of its own."""
    key = "scrProp_%s_%d" % ((caption or name or emoji).replace(" ", "_"), size)
    lib.add(key, look={"emoji": emoji, "box": [size, size], "caption": caption, "captionSize": 12})
    return place(name, key, x, y, **more)


def poses(lib, symbol, frames, size=100, children=None, stops=True, **more):
    """A character clip whose frames are poses: frames is a list of (label or None, emoji, caption)."""
    labels = [f[0] for f in frames]
    fields = {"frames": len(frames), "look": {"emoji": frames[0][1], "box": [size, size],
                                                "caption": frames[0][2], "captionSize": 12}}
    if any(labels):
        fields["labels"] = labels
    looks = {}
    for i, (_, emoji, caption) in enumerate(frames[1:], start=2):
        looks[str(i)] = {"emoji": emoji, "caption": caption}
    if looks:
        fields["frameLooks"] = looks
    if stops:
        fields["actions"] = {str(i): "stop" for i in range(1, len(frames) + 1)}
    if children:
        fields["children"] = children
    fields.update(more)
    return lib.add(symbol, **fields)


def animation(lib, symbol, frames, spans, size=90, labels=None, actions=None, children=None):
    """A clip that plays through `frames` frames: spans maps "a-b" to (emoji, caption)."""
    first = next(iter(spans.values()))
    box = list(size) if isinstance(size, tuple) else [size, size]
    fields = {"frames": frames, "look": {"emoji": first[0], "box": box, "caption": first[1],
                                          "captionSize": 12}}
    looks = {span: {"emoji": e, "caption": c} for span, (e, c) in list(spans.items())[1:]}
    if looks:
        fields["frameLooks"] = looks
    if labels:
        fields["labels"] = labels
    if actions:
        fields["actions"] = actions
    if children:
        fields["children"] = children
    return lib.add(symbol, **fields)


def switch(lib, name, emoji, state):
    """A switch of a toggle: captioned by what it switches ("Music"); its picture says on or off."""
    key = "scrSwitch_" + name + "_" + state.replace(" ", "_")
    lib.add(key, look={"shape": "ellipse", "fill": "#ffffff", "stroke": "#8888aa", "emoji": emoji, "box": [84, 84],
                       "caption": state.split()[0], "captionSize": 13}, mouseChildren=False, buttonMode=True)
    return key


def toggle(lib, symbol, music, extra_switches=False, backdrop=False, plain=False):
    """A two-frame switch clip: frame 1 on (the off-switch shown), frame 2 off (the on-switch shown)."""
    off_name, on_name = ("s1", "s2") if music else ("s3", "s4")
    kind = "Music" if music else "Effects"
    children = []
    if backdrop:
        lib.add("scrToggleBack", look={"shape": "ellipse", "fill": "#fff3c4", "box": [100, 100]})
        children.append(place("b", "scrToggleBack", mouseEnabled=False))
    children.append(place(off_name, switch(lib, off_name, "🔊" if music else "🔔", kind + " on"), at=1))
    children.append(place(on_name, switch(lib, on_name, "🔇" if music else "🔕", kind + " off"), at=2))
    if extra_switches:  # the effects toggles that also hold s1 and s2, whose taps do nothing
        lib.add("scrToggleNote", look={"emoji": "🎵", "box": [26, 26]})
        children.append(place("s1", "scrToggleNote", 44, -40, at=1))
        children.append(place("s2", "scrToggleNote", 44, -40, at=2))
    fields = {"frames": 2, "labels": ["on", "off"], "children": children, "actions": {"1": "stop", "2": "stop"}}
    if plain:
        fields["buttonMode"] = True
    return lib.add(symbol, **fields)


def full_screen(fill, frames=1, **more):
    fields = {"look": {"shape": "rect", "fill": fill, "box": [0, 0, 800, 480]}}
    if frames > 1:
        fields["frames"] = frames
    fields.update(more)
    return fields


def score_field(x=250, y=112):
    return [text("scoreCaption", "Total score", x, y - 36, w=300, h=30, size=20),
            text("finalScore", "0", x, y, w=300, h=56, size=44, bold=True, color="#d63f7a")]


def site_link(lib, name, emoji, caption):
    key = "scrLink_" + caption.replace(" ", "_")
    lib.add(key, look={"shape": "roundRect", "fill": "#eef6ff", "stroke": "#7799cc", "emoji": emoji, "box": [110, 84],
                       "caption": caption, "captionSize": 13}, mouseChildren=False, buttonMode=True)
    return key


def link_clip(lib, symbol, emoji, caption, frames=1, inner=None, actions=None, size=(84, 68)):
    """A link clip of the code's table; `inner` names an inner button that fills it."""
    fields = {"look": {"shape": "roundRect", "fill": "#f3f0ff", "stroke": "#9a88cc", "emoji": "" if inner else emoji,
                       "box": list(size), "caption": caption, "captionSize": 12}}
    if frames > 1:
        fields["frames"] = frames
        fields["frameLooks"] = {"1": {"fill": "#dddddd"}}
    if inner:
        key = "scrInner_" + inner
        lib.add(key, look={"emoji": emoji, "box": [size[0] - 16, size[1] - 16]}, mouseChildren=False,
                buttonMode=True)
        fields["children"] = [place(inner, key)]
    if actions:
        fields["actions"] = actions
    return lib.add(symbol, **fields)


def logo(lib, symbol, frames=1):
    lib.add("scrLogoButton", look={"shape": "ellipse", "fill": "#ffe6f2", "stroke": "#d63f7a", "emoji": "🌼",
                                   "box": [76, 76], "caption": "Family", "captionSize": 12}, buttonMode=True)
    fields = {"children": [place("btnLogo", "scrLogoButton")]}
    if frames > 1:
        fields["frames"] = frames
        fields["actions"] = {"3": "stop"}
    return lib.add(symbol, **fields)


def stars(lib, symbol, frames, one, two, rest_caption=""):
    """A star row: frames 1 .. one show one star (frame 1 is its rest), up to two two, then three."""
    spans = {"1": ("✨", rest_caption)}
    spans["2-%d" % one] = ("⭐", "one star")
    spans["%d-%d" % (one + 1, two)] = ("⭐⭐", "two stars")
    spans["%d-%d" % (two + 1, frames)] = ("⭐⭐⭐", "three stars")
    return animation(lib, symbol, frames, spans, size=(240, 80))


def self_starting_stars(lib, symbol, frames, one, two):
    spans = {"1-%d" % one: ("⭐", "one star"), "%d-%d" % (one + 1, two): ("⭐⭐", "two stars"),
             "%d-%d" % (two + 1, frames): ("⭐⭐⭐", "three stars")}
    return animation(lib, symbol, frames, spans, size=(240, 80))


def smiley(lib):
    return poses(lib, "scrSmiley", [(None, "😄", "best"), (None, "🙂", "good"), (None, "😐", "fair"),
                                    (None, "😢", "lost")], size=110)


# ---- the episodes ----------------------------------------------------------------------------------

EPISODES = {
    "Festoria": dict(bg="#ffe3f1", accent="#c2185b", hero="🎂", subtitle="The birthday party", first=True,
                     cards=[1, 2, 4, 6], logo="NVLogo_Festoria"),
    "Playnook": dict(bg="#e4f6ff", accent="#1565c0", hero="🏫", subtitle="A day at nursery school",
                     cards=[1, 2, 3, 4, 5], logo="NVLogo_Playnook", clock_runs_down=False),
    "Cookaroo": dict(bg="#fff1dc", accent="#e65100", hero="🍳", subtitle="Cooking in the kitchen",
                     cards=[1, 2, 3, 4], logo="Symbol2logo_49"),
    "Cradlewee": dict(bg="#ffe8ef", accent="#ad1457", hero="👶", subtitle="A new baby at home",
                      cards=[1, 2, 3, 4], logo="NVLogo_Cradlewee"),
    "Cradlewee1": dict(bg="#e3f4ff", accent="#0277bd", hero="🛁", subtitle="Looking after the baby brother",
                       cards=[1, 2, 3, 4], logo="NVLogo_Cradlewee1"),
    "CradleweeBaby2": dict(bg="#f1ecff", accent="#5e35b1", hero="🧸", subtitle="Grandmother comes to visit",
                           cards=[1, 2, 3, 4, 5], logo="NVLogo_CradleweeBaby2"),
    "Kinfold": dict(bg="#e9f8e1", accent="#2e7d32", hero="🍼", subtitle="Caring for the little brother",
                    cards=[1, 2, 3, 4], logo="NVLogo_Kinfold"),
    "Kinouting": dict(bg="#fff8d6", accent="#f57f17", hero="🚗", subtitle="A day out together",
                      cards=[1, 2, 3, 4], logo="NVLogo_Kinouting", clock_runs_down=False),
    "Kinmuddle": dict(bg="#f3e7ff", accent="#6a1b9a", hero="🎨", subtitle="Brother and sister squabbles",
                      cards=[1, 2, 3, 4], logo="NVLogo_Kinmuddle"),
}

# Episodes without a settings screen keep their toggles on their other screens.
TOGGLES_ON_SCREENS = {"Cradlewee", "Kinfold", "Kinmuddle"}
# Episodes whose pause screens hold plain toggle clips, with the symbols of the music one.
PLAIN_PAUSE_TOGGLES = {"Festoria": "MusicBTcopy2_30", "Playnook": "MusicBTcopy2_84", "Cookaroo": "scrPauseMusic",
                       "Cradlewee1": "scrPauseMusic", "Kinouting": "MusicBTcopy2_594"}

CARD_TIPS = [
    "Watch the bubble: it shows what the baby wants.",
    "Tap a thing to pick it up, then tap where it goes.",
    "Serve the wishes quickly to keep everyone happy.",
    "Fill the happiness bar before the clock runs out.",
]
# Where the clock only counts the time played, the last tip says so.
CARD_TIPS_UNTIMED = CARD_TIPS[:3] + ["Fill the happiness bar to finish the level."]


def shown_name(episode):
    """The episode's name as a player reads it: its words and number apart ("Cradlewee Baby 2")."""
    return re.sub(r"(?<=[a-z])(?=[A-Z0-9])", " ", episode)


def class_name(episode, kind):
    if EPISODES[episode].get("first") and kind != "ExitScreen":
        return episode + "_" + kind
    return kind + "_" + episode


def music_toggle_name(episode):
    return "Festoria_SoundSymbol" if episode == "Festoria" else "SoundSymbol_" + episode


def effects_toggle_name(episode):
    return "Festoria_SoundSymbol1" if episode == "Festoria" else "SoundSymbol1_" + episode


def toggles(lib, episode, x=540, y=55, gap=90):
    """The self-acting music and effects toggles, side by side."""
    toggle(lib, music_toggle_name(episode), True, backdrop=episode == "Festoria")
    toggle(lib, effects_toggle_name(episode), False, extra_switches=episode in TOGGLES_ON_SCREENS,
           backdrop=episode == "Festoria")
    return [place("soundBn", music_toggle_name(episode), x, y), place("soundBnEffects", effects_toggle_name(episode),
                                                                      x + gap, y)]


def b2_links(lib, which):
    """The CradleweeBaby2 store, social and portal link clips that stand on its screens."""
    made = {
        "applePlayBtn": lambda: link_clip(lib, "applebtn_96", "🍎", "App store", frames=2),
        "applePlayOwn": lambda: link_clip(lib, "applebtn_logo_25", "🍎", "App store", frames=2),
        "googlePlayBtn": lambda: link_clip(lib, "gp_94", "▶️", "Play store", frames=2),
        "googlePlayOwn": lambda: link_clip(lib, "gp_23", "▶️", "Play store", frames=2),
        "fbbutton": lambda: link_clip(lib, "fbbutton_16", "👍", "Social", frames=2),
        "krgFaceBook": lambda: link_clip(lib, "krgFaceBookMc_92", "👍", "Social", inner="button_FB"),
        "portalSocial": lambda: link_clip(lib, "Symbol85_61", "👍", "Portal social", inner="button_FB"),
        "krglogo": lambda: link_clip(lib, "krglogo_9", "🌐", "Portal"),
        "linkkrg": lambda: link_clip(lib, "linkkrg_93", "🌐", "Portal", frames=2, inner="krowelHub"),
        "portalHub": lambda: link_clip(lib, "Symbol86_62", "🌐", "Portal", inner="krowelHub"),
    }
    names = {"applePlayBtn": "applePlayBtn", "applePlayOwn": "applePlayBtn", "googlePlayBtn": "googlePlayBtn",
             "googlePlayOwn": "googlePlayBtn", "fbbutton": "button_FB", "krgFaceBook": "button_FB",
             "portalSocial": "button_FB", "krglogo": "krowelHub", "linkkrg": "krowelHub", "portalHub": "krowelHub"}
    out = []
    for i, key in enumerate(which):
        out.append(place(names[key], made[key](), 740, 70 + 100 * i))
    return out


def more_games(lib, episode, screen="end"):
    """The more-games item of the welcome and end screens."""
    if episode == "Festoria":
        return place("BtnMoreGame", link_clip(lib, "mowel_1710", "🎮", "More games", frames=2, inner="BtnMoreGame"),
                     90, 405)
    if episode == "CradleweeBaby2" and screen == "welcome":
        return place("BtnMoreGame", link_clip(lib, "moregames_983", "🎮", "More games", inner="BtnMoreGame"), 90, 405)
    if episode == "CradleweeBaby2":
        return place("BtnMoreGame", link_clip(lib, "moregames_1039", "🎮", "More games", frames=2,
                                              inner="BtnMoreGame"), 90, 405)
    if episode == "Kinfold":
        return place("BtnMoreGame", link_clip(lib, "moregames_984", "🎮", "More games", frames=2), 90, 405)
    return button(lib, "BtnMoreGame", "moreGames", 90, 405)


def img_links(lib, episode):
    """The cross-promotion thumbnails of the end screens."""
    thumbs = {
        "Festoria": [("moregames_siblingA_1744", "👗"), ("moregames_siblingB_1747", "🍦")],
        "Playnook": [("moregames_1copy_1163", "🌻"), ("moregames_2copy_1160", "🌧️")],
        "Cookaroo": [("Symbol1copy11_745", "🧸"), ("imaglink1_742", "👶")],
        "Cradlewee": [],
        "CradleweeBaby2": [("moregames_1_1028", "🏖️"), ("Symbol11re_1022", "⛄")],
        "Kinouting": [("moregames_1_674", "🌻")],
        "Kinmuddle": [("btn_gameImg2_1242", "🐩"), ("img1_1240", "🌧️")],
    }[episode]
    children = []
    for i, (symbol, emoji) in enumerate(thumbs):
        inner = "btnGame2" if symbol in ("imaglink1_742", "btn_gameImg2_1242") else None
        children.append(place("", link_clip(lib, symbol, emoji, "Another game", inner=inner), 60 + 110 * i, 0))
    if episode == "Cradlewee":  # the sibling-game buttons its end screens answer
        children = [button(lib, "btnGame1", "game", 60, 0), button(lib, "btnGame2", "game", 170, 0)]
    holder = lib.add("scrImgLinks", look={"shape": "roundRect", "fill": "#ffffff80", "box": [0, -50, 240, 100]},
                     children=children)
    return place("imgLinks", holder, 470, 405)


# ---- the screens -----------------------------------------------------------------------------------


def welcome(lib, episode, e):
    narrow = episode in TOGGLES_ON_SCREENS
    kids = [title("%s %s" % (e["hero"], shown_name(episode)), e["accent"], narrow=narrow),
            text("subtitle", e["subtitle"], 120, 64, w=420 if narrow else 560, h=30, size=20),
            prop(lib, "", e["hero"], 400, 160, size=120),
            button(lib, "BtnPlay", "play", 400, 295)]
    if episode in ("Festoria", "Playnook", "Cookaroo", "Kinouting", "Cradlewee1", "CradleweeBaby2"):
        kids += [button(lib, "BtnInstruction", "instructions", 230, 300), button(lib, "BtnSetting", "settings", 570, 300)]
    else:
        kids += [button(lib, "BtnInstruction", "instructions", 230, 300), button(lib, "BtnCredit", "credits", 570, 300)]
    if episode != "Cradlewee1" and episode != "Kinfold":
        kids.append(more_games(lib, episode, "welcome"))
    frames = 1
    if episode in TOGGLES_ON_SCREENS:
        frames = 2
        kids += toggles(lib, episode)
        kids.append(button(lib, "btnClose", "close", 750, 50))
    if episode == "Cradlewee":
        kids += [button(lib, "BtnAddGame", "addGames", 210, 420), button(lib, "krowelHub", "portal", 630, 420),
                 button(lib, "button_FB", "social", 735, 420)]
        baby = animation(lib, "bodyBabywelcome_108", 27, {"1": ("👶", "baby"), "2-27": ("😆", "laughing")}, size=110)
        kids.append(place("animBaby", baby, 600, 180))
    if episode == "Kinfold":
        nuvi = poses(lib, "scrKinfoldWelcomeNuvi", [(None, "👧", "Nuvi"), (None, "👏", "Nuvi claps")])
        rufo = poses(lib, "scrKinfoldWelcomeRufo", [(None, "👶", "Rufo"), (None, "😮", "Rufo looks"),
                                                     (None, "😆", "Rufo laughs")])
        mom = poses(lib, "scrKinfoldWelcomeMom", [(None, "👩", "Mom"), (None, "😄", "Mom laughs")])
        kids += [place("welcomeNuvi", nuvi, 190, 180), place("welcomeRufo", rufo, 600, 180),
                 place("welcomeMom", mom, 700, 250)]
    if episode == "Kinmuddle":
        toy = animation(lib, "baby3_4sitting_blocktoywelcome_1220", 17,
                        {"1-8": ("🧱", "blocks"), "9-17": ("👶", "building")}, size=90)
        holder = poses(lib, "scrKinmuddleWelcomeBaby", [("play", "", ""), ("happy", "😄", "happy")],
                       children=[place("blockToy", toy, 0, 0, at=1)])
        kids.append(place("welcomeBaby", holder, 610, 175))
    if episode == "CradleweeBaby2":
        kids += b2_links(lib, ["applePlayOwn", "googlePlayOwn", "portalSocial", "portalHub"])
    return lib.add(class_name(episode, "Welcome"), **full_screen(e["bg"], frames), children=kids)


def tutorial(lib, episode, e):
    cards = e["cards"]
    kids = [place("cardPanel", lib.add("scrCardPanel", look={"shape": "roundRect", "fill": "#ffffff",
                                                            "stroke": e["accent"], "box": [620, 300]}),
                  400, 220, mouseEnabled=False)]
    tips = CARD_TIPS if e.get("clock_runs_down", True) else CARD_TIPS_UNTIMED
    # A card's frame is the player level it is for; `level` is the level number that shows it (the
    # party's scenes number its player levels 1, 2, 4, 6).
    for frame, level in enumerate(cards, start=1):
        kids.append(text("cardTitle", "Level %d: how to play" % frame, 150, 90, w=500, h=36, size=26,
                         color=e["accent"], bold=True, at=frame))
        kids.append(text("cardTip", tips[(frame - 1) % len(tips)], 150, 290, w=500, h=28, size=18,
                         at=frame))
        pictures = ["👶", "🍼", "🧸", "🛏️", "🎁"]
        kids.append(prop(lib, "cardPicture", pictures[(frame - 1) % len(pictures)], 400, 210,
                         caption="level %d" % frame, size=110, at=frame))
    kids += [button(lib, "btnStart", "start", 660, 410), place("circleLogo", logo(lib, e["logo"],
                                                                                   3 if episode == "CradleweeBaby2"
                                                                                   else 1), 740, 60)]
    if episode in TOGGLES_ON_SCREENS:
        kids += toggles(lib, episode, x=70, y=410, gap=110)
    if episode == "Cradlewee":
        kids += [button(lib, "krowelHub", "portal", 400, 420), button(lib, "button_FB", "social", 510, 420)]
    if episode == "CradleweeBaby2":
        kids += [dict(k, x=80 + 100 * i, y=420) for i, k in
                 enumerate(b2_links(lib, ["applePlayBtn", "googlePlayBtn", "krgFaceBook", "linkkrg"]))]
    labels = ["level%d" % level for level in cards]
    return lib.add(class_name(episode, "Tutorial"), **full_screen(e["bg"], len(cards)), labels=labels,
                   children=kids)


def instruction(lib, episode, e):
    kids = [title("How to play", e["accent"], narrow=episode in TOGGLES_ON_SCREENS)]
    clock = ("⏱️ Finish before the clock runs out." if e.get("clock_runs_down", True)
             else "⏱️ The clock shows how long you play.")
    kids += lines("howTo", ["🫧 A bubble shows what someone wants.",
                            "👆 Tap a thing to pick it up; tap again to put it where it belongs.",
                            "😊 Each wish served fills the happiness bar and scores.",
                            clock + " ⏸️ pauses the game."], 120, 110)
    kids.append(button(lib, "BtnBack", "back", 400, 400))
    if episode in TOGGLES_ON_SCREENS:
        kids += toggles(lib, episode)
    if episode == "Cradlewee":
        kids += [button(lib, "krowelHub", "portal", 600, 400), button(lib, "button_FB", "social", 710, 400)]
    if episode == "CradleweeBaby2":
        kids += [dict(k, x=560 + 100 * i if i < 2 else 560 + 100 * (i - 2), y=330 if i < 2 else 420)
                 for i, k in enumerate(b2_links(lib, ["applePlayBtn", "googlePlayBtn", "fbbutton", "krglogo"]))]
    return lib.add(class_name(episode, "Instruction"), **full_screen(e["bg"]), children=kids)


def credits(lib, episode, e):
    kids = [title("Credits", e["accent"], narrow=episode == "Cradlewee")]
    kids += lines("maker", ["Game design and art: the family studio", "Code: the runtime team",
                            "Music and voices: the sound team", "Thanks for playing!"], 200, 100, w=420)
    family, portal = ("btnUrl1", "btnUrl") if episode == "Kinfold" else ("btnNVGUrl", "btnKRGUrl")
    kids += [place(family, site_link(lib, family, "🏡", "Family site"), 250, 280),
             place(portal, site_link(lib, portal, "🌐", "Portal site"), 400, 280)]
    if episode == "Festoria":
        company = lib.add("NimbaraEntertainmentas_62", look={"shape": "roundRect", "fill": "#eef6ff", "box": [110, 84],
                                                               "caption": "Company", "captionSize": 13},
                          children=[prop(lib, "", "🏢", 0, 0, caption="", size=60)])
    else:
        company = site_link(lib, "ourURL", "🏢", "Company")
    kids.append(place("ourURL", company, 550, 280))
    kids.append(button(lib, "BtnBack", "back", 400, 410))
    if episode == "Cradlewee":
        kids += toggles(lib, episode)
        kids += [button(lib, "krowelHub", "portal", 600, 410), button(lib, "button_FB", "social", 710, 410)]
    if episode in ("Cradlewee", "Kinmuddle"):
        kids.append(place("btnUrl", site_link(lib, "btnUrl", "🔗", "Link"), 200, 410))
    if episode == "CradleweeBaby2":
        kids += [dict(k, x=620 + 100 * (i % 2), y=330 if i < 2 else 420)
                 for i, k in enumerate(b2_links(lib, ["applePlayBtn", "googlePlayBtn", "fbbutton", "krglogo"]))]
    return lib.add(class_name(episode, "CreditScreen"), **full_screen(e["bg"]), children=kids)


def setting(lib, episode, e):
    panel = lib.add("scrSettingPanel", look={"shape": "roundRect", "fill": "#ffffff", "stroke": e["accent"],
                                             "box": [600, 300]})
    kids = [place("settingPanel", panel, 400, 250, mouseEnabled=False), title("Settings", e["accent"])]
    kids += toggles(lib, episode, x=190, y=170, gap=170)
    kids += [button(lib, "BtnCredit", "credits", 560, 170), button(lib, "BtnBack", "back", 400, 400)]
    social = {"Festoria": "BtnFacebook", "Playnook": "BtnFacebook", "Cookaroo": "BtnFaceBook",
              "CradleweeBaby2": "BtnFacebook", "Kinouting": "BtnFacebook"}.get(episode)
    if social:
        kids.append(button(lib, social, "social", 560, 300))
    rate = {"Playnook": "btnStar", "Cookaroo": "BtnRate", "CradleweeBaby2": "BtnRate", "Kinouting": "BtnRate"}.get(episode)
    if rate:
        kids.append(button(lib, rate, "rate", 680, 300))
    if episode == "Playnook":
        kids += [button(lib, "btnPlay", "resume", 120, 400), button(lib, "btnClose", "close", 750, 50)]
    if episode in ("Playnook", "Cookaroo", "Cradlewee1"):
        kids.append(prop(lib, "bighand", "👆", 720, 420, size=60, mouseEnabled=False))
    if episode == "CradleweeBaby2":
        kids += [dict(k, x=120 + 110 * i, y=400) for i, k in enumerate(b2_links(lib, ["applePlayBtn", "googlePlayBtn"]))]
    return lib.add(class_name(episode, "SettingScreen"), **full_screen(e["bg"]), children=kids)


def pause(lib, episode, e):
    panel = lib.add("scrPausePanel", look={"shape": "roundRect", "fill": "#ffffff", "stroke": e["accent"],
                                           "box": [520, 330]})
    # A dark veil over the whole level, so that nothing of it reads through around the card.
    veil = lib.add("scrPauseVeil", look={"shape": "rect", "fill": "#2a2038e8", "box": [0, 0, 800, 480]})
    kids = [place("", veil, 0, 0, mouseEnabled=False), place("pausePanel", panel, 400, 245, mouseEnabled=False), title("⏸️ Paused", e["accent"], y=95),
            button(lib, "btnPlay", "resume", 300 if episode not in ("Cradlewee", "Kinfold", "Kinmuddle") else 400, 240)]
    if episode in ("Festoria", "Playnook", "Cookaroo", "Cradlewee1", "CradleweeBaby2", "Kinouting"):
        kids.append(button(lib, "BtnHome", "home", 500, 240))
    if episode in PLAIN_PAUSE_TOGGLES:
        toggle(lib, PLAIN_PAUSE_TOGGLES[episode], True, backdrop=episode == "Festoria", plain=True)
        toggle(lib, "scrPauseEffects", False, plain=True)
        kids += [place("soundBn", PLAIN_PAUSE_TOGGLES[episode], 330, 350),
                 place("soundBnEffects", "scrPauseEffects", 470, 350)]
    if episode == "CradleweeBaby2":
        kids += toggles(lib, episode, x=330, y=350, gap=140)
    kids.append(place("circleLogo", logo(lib, e["logo"], 3 if episode == "CradleweeBaby2" else 1), 610, 130))
    hand = {"Playnook": "bighand", "Cradlewee": "bighand", "CradleweeBaby2": "bighand", "Kinfold": "bighand",
            "Cookaroo": "bigHand", "Kinouting": "bigHand", "Kinmuddle": "bigHand"}.get(episode)
    if episode == "Playnook":
        kids += [place("button_FB", link_clip(lib, "fbbutton_77", "👍", "Social", frames=2), 210, 360),
                 place("krowelHub", link_clip(lib, "krglogo_70", "🌐", "Portal", frames=2), 590, 360)]
    if episode == "Cradlewee":
        kids += [button(lib, "krowelHub", "portal", 300, 350), button(lib, "button_FB", "social", 500, 350)]
    if episode == "Kinmuddle":
        kids.append(button(lib, "btnClose", "close", 710, 120))  # clear of the logo
    if hand:
        kids.append(prop(lib, hand, "👆", 760, 440, size=60, mouseEnabled=False))
    # Draws nothing of its own but covers the stage, so that the level beneath takes no taps.
    return lib.add(class_name(episode, "PauseScreen"), look={"paint": False, "box": [0, 0, 800, 480]}, children=kids)


def won(lib, episode, e):
    kids = [title("🏆 You won! 🏆", e["accent"], narrow=episode in TOGGLES_ON_SCREENS)] + score_field()
    rating = {"Festoria": ("starAnim", self_starting_stars(lib, "star_appe4_002copy_1756", 14, 5, 9)),
              "Cookaroo": ("starAnim", stars(lib, "star_appe4_01youwinstar_754", 18, 6, 11)),
              "Cradlewee1": ("starRates", stars(lib, "star_apper_192", 19, 8, 13)),
              "CradleweeBaby2": ("mySmiley", stars(lib, "star_appe4_01_1042", 18, 7, 12)),
              "Playnook": ("mySmiley", stars(lib, "star_appe4_01_1176", 18, 7, 12)),
              "Kinouting": ("mySmiley", stars(lib, "star_appe4_01_687", 18, 7, 12))}.get(episode)
    if rating:
        kids.append(place(rating[0], rating[1], 400, 230))
    else:
        kids.append(place("mySmiley", smiley(lib), 400, 235))
    kids.append(button(lib, "BtnPlayAgain", "playAgain", 400, 400))
    if episode not in ("Cradlewee1", "Kinfold"):
        kids += [more_games(lib, episode), img_links(lib, episode)]
    if episode in TOGGLES_ON_SCREENS:
        kids += toggles(lib, episode)
        kids.append(button(lib, "btnClose", "close", 750, 50))
    if episode == "Cradlewee":  # right of the smiley, clear of the game links under it
        kids += [button(lib, "krowelHub", "portal", 620, 290), button(lib, "button_FB", "social", 730, 290)]
    if episode == "Festoria":
        nuvi = poses(lib, "scrFestoriaNuvi", [("normal", "👧", "Nuvi"), ("laugh", "😂", "Nuvi laughs")])
        kayla = poses(lib, "scrFestoriaKayla", [("normal", "👩", "Kayla"), ("clap", "👏", "Kayla claps")])
        mia = poses(lib, "scrFestoriaMia", [("normal", "👱‍♀️", "Mia"), ("clap", "👏", "Mia claps")])
        emily_pose = poses(lib, "scrFestoriaEmilyPose", [("normal", "👩‍🦰", "Emily"), ("laugh", "😄", "Emily laughs")])
        emily = lib.add("scrFestoriaEmily", children=[place("emily", emily_pose)])
        kids += [place("nuvi1", nuvi, 110, 200), place("kayla1", kayla, 210, 300), place("mia1", mia, 600, 300),
                 place("emily1", emily, 690, 200)]
        kids += [prop(lib, "bomb", "🎉", 80, 80, size=60), prop(lib, "cake", "🎂", 720, 80, size=60),
                 prop(lib, "knife", "🔪", 650, 80, size=50), prop(lib, "trolly", "🛒", 150, 80, size=50)]
    if episode == "Playnook":
        for i, (name, emoji) in enumerate([("doll", "🪆"), ("door", "🚪"), ("flower", "🌸"), ("hula", "⭕"),
                                           ("kitty", "🐱"), ("photoframe", "🖼️"), ("reptile", "🦎"), ("ship", "🚢")]):
            kids.append(prop(lib, name, emoji, 40 + 60 * i if i < 4 else 580 + 60 * (i - 4), 330, size=40))
    if episode == "Cookaroo":
        baby = poses(lib, "scrCookarooWinBaby", [("normal", "👧", "Nuvi"), ("laugh", "😂", "Nuvi laughs")])
        kids += [place("baby1", baby, 150, 280), prop(lib, "rufo1", "👶", 650, 280, caption="Rufo")]
    if episode == "Cradlewee1":
        show = animation(lib, "bodyBaby_Showcopy2_177", 11, {"1-2": ("🧸", "shows the toy"), "3-11": ("🎁", "look!")},
                         labels={"fr_loop": 3})
        laugh = animation(lib, "bodyBabylaughyou_Wincopy2_176", 11, {"1-6": ("😄", "laughs"), "7-11": ("😂", "laughs")})
        nuvi = poses(lib, "scrCradlewee1WinNuvi", [("normal", "👧", "Nuvi"), ("showAnim", "", ""), ("laugh", "", "")],
                     children=[place("show", show, at="showAnim"), place("laughing", laugh, at="laugh")])
        rufo = poses(lib, "scrCradlewee1WinRufo", [("normal", "👶", "Rufo"), ("fr_view", "👀", "Rufo watches"),
                                                    ("laugh", "😆", "Rufo laughs")])
        mom = poses(lib, "scrCradlewee1WinMom", [("normal", "👩", "Mom"), ("laugh", "😄", "Mom laughs")])
        kids += [place("nuvi", nuvi, 130, 260), place("rufo", rufo, 660, 260), place("mom", mom, 560, 150)]
    if episode == "CradleweeBaby2":
        nv = animation(lib, "NV_Laughlookrufo_you_win_1035", 12, {"1-6": ("😄", "Nuvi laughs"), "7-12": ("😂", "Nuvi laughs")})
        bro = animation(lib, "bro_sidebabylaughinguwin_1036", 14, {"1-7": ("😆", "Rufo laughs"), "8-14": ("🤣", "Rufo laughs")})
        kids += [place("", nv, 210, 270), place("", bro, 590, 270)]
        kids += b2_links(lib, ["applePlayBtn", "googlePlayBtn", "fbbutton", "krglogo"])
        kids += [dict(button(lib, "btnGame%d" % i, "game", 0, 0), x=60, y=150 + 100 * (i - 1)) for i in (1, 2, 3)]
    if episode == "Kinfold":
        spots = {"winFrog": (70, 330), "winDog": (170, 330), "winMonkey": (630, 330), "winNuvi": (170, 215),
                 "winRufo": (630, 215)}
        for name, emoji, caption in [("winFrog", "🐸", "frog"), ("winDog", "🐶", "dog"), ("winMonkey", "🐵", "monkey"),
                                     ("winNuvi", "👧", "Nuvi"), ("winRufo", "👶", "Rufo")]:
            cheer = animation(lib, "scrCheer", 8, {"1-4": ("🎉", ""), "5-8": ("✨", "")}, size=40)
            clip = poses(lib, "scrKinfoldWin_" + name, [(None, emoji, caption), (None, emoji, caption + " cheers")],
                         children=[place("cheer", cheer, 0, -55, at=2)], size=80)
            kids.append(place(name, clip, *spots[name]))
    if episode == "Kinouting":
        nuvi = poses(lib, "Mc_Babystanding_You_Win_681", [(None, "🧍‍♀️", "Nuvi"), (None, "😂", "Nuvi laughs"),
                                                           (None, "🙂", "Nuvi")], stops=False)
        throw = animation(lib, "rufo_throw_Planecopy_683", 40, {"1": ("👶", "Rufo"), "2-20": ("✈️", "throws a plane"),
                                                                "21-40": ("🛫", "there it goes")})
        laughing = prop(lib, "rufo", "😆", 0, 0, caption="Rufo laughs", size=90)
        rufo = lib.add("rufo_sit_You_Win_682", frames=2, children=[place("innerRufo", throw, at=1), dict(laughing, at=2)])
        kids += [place("nuvi", nuvi, 140, 260), place("rufo", rufo, 660, 260)]
    return lib.add(class_name(episode, "YouWin"), **full_screen(e["bg"], 2 if episode in TOGGLES_ON_SCREENS else 1),
                   children=kids)


def lost(lib, episode, e):
    kids = [title("😢 Oh no!", e["accent"], narrow=episode in TOGGLES_ON_SCREENS)] + score_field()
    kids.append(button(lib, "BtnPlayAgain", "playAgain", 400, 400))
    if episode != "Cradlewee1":
        kids.append(more_games(lib, episode))
        if episode != "Kinfold":
            kids.append(img_links(lib, episode))
    if episode in TOGGLES_ON_SCREENS:
        kids += toggles(lib, episode)
        kids.append(button(lib, "btnClose", "close", 750, 50))
        kids.append(place("mySmiley", smiley(lib), 400, 235))
    if episode == "Cradlewee":
        kids += [button(lib, "krowelHub", "portal", 620, 290), button(lib, "button_FB", "social", 730, 290)]
    if episode == "Kinfold":
        kids.append(prop(lib, "bendy", "🧸", 640, 280))
    if episode == "Playnook":
        blocks = animation(lib, "bodyBaby3_4normalLcopy4_1144", 32, {"1": ("👧", "Nuvi"), "2-32": ("🧱", "builds a tower")})
        baby = poses(lib, "Mc_Babystanding3_4Llose_1143", [("play", "", ""), ("sobbing", "😭", "Nuvi sobs")],
                     children=[place("inbaby", blocks, at=1)], stops=False)
        knock = animation(lib, "rufofdffdcopy_1150", 41, {"1-30": ("👶", "Rufo comes"), "31-41": ("💥", "knocks the tower")})
        rufo = poses(lib, "rufo_lose_1147", [(None, "👶", "Rufo"), ("dropblocks", "", ""), (None, "😝", "Rufo")],
                     children=[place("knock", knock, at="dropblocks")], stops=False)
        kids += [place("animbaby", baby, 150, 280), place("animrufo", rufo, 650, 280),
                 prop(lib, "removeMc", "🧱", 260, 330, caption="fallen blocks", size=60),
                 prop(lib, "animblock", "🧱", 560, 340, size=40)]
        for i, (name, emoji) in enumerate([("doll", "🪆"), ("door", "🚪"), ("flower", "🌸"), ("hula", "⭕"),
                                           ("kitty", "🐱"), ("photoframe", "🖼️"), ("reptile", "🦎"), ("ship", "🚢")]):
            kids.append(prop(lib, name, emoji, 40 + 60 * i if i < 4 else 520 + 60 * (i - 4), 90, size=40))
    if episode == "Cookaroo":
        kids += [prop(lib, "baby", "😢", 140, 270, caption="Nuvi"), prop(lib, "gasButtonMc", "🔘", 620, 240, size=50),
                 prop(lib, "gasMc", "🔥", 680, 240, size=50), prop(lib, "spoonMc", "🥄", 650, 320, size=50)]
    if episode == "Cradlewee1":
        tickle = animation(lib, "bodyBaby_do_ticklingcopy2_137", 48, {"1-33": ("🤗", "tickling"), "34-39": ("😆", "hee hee"),
                                                                      "40-48": ("😣", "ouch!")})
        nuvi = poses(lib, "scrCradlewee1LoseNuvi", [("normal", "👧", "Nuvi"), ("ouchAnim", "", ""),
                                                     ("sobbing", "😭", "Nuvi sobs")],
                     children=[place("tickle", tickle, at="ouchAnim")])
        rufo = poses(lib, "scrCradlewee1LoseRufo", [("normal", "👶", "Rufo"), ("blank", "", ""),
                                                     ("laugh", "😆", "Rufo laughs")])
        kids += [place("nuvi", nuvi, 160, 280), place("rufo", rufo, 640, 280),
                 prop(lib, "table", "🪑", 400, 320, caption="table", size=70)]
    if episode == "CradleweeBaby2":
        reading = animation(lib, "normalypuwin_995", 17, {"1-9": ("📖", "reads"), "10-17": ("🙂", "reads on")})
        turning = animation(lib, "NV_bookpageuloose_996", 25, {"1-12": ("📖", "turns a page"), "13-25": ("📄", "turns a page")})
        again = animation(lib, "NV_bookpageuloose_997", 19, {"1-10": ("📘", "reads"), "11-19": ("😒", "reads")})
        nuvi = poses(lib, "scrBaby2LoseNuvi", [("normal", "", ""), ("page move1", "", ""), ("reading", "", ""),
                                                ("Irritate", "😠", "Nuvi is cross")],
                     children=[place("pose", reading, at="normal"), place("pose", turning, at="page move1"),
                               place("pose", again, at="reading")])
        crib = poses(lib, "scrBaby2LoseCrib", [("normal", "🛏️", "crib"), ("sob", "😢", "Rufo sobs"),
                                                ("cry", "😭", "Rufo cries")])
        kids += [place("nuvi", nuvi, 210, 280), place("crib", crib, 590, 280),
                 prop(lib, "book", "📕", 300, 340, caption="book", size=50),
                 place("mySmiley", stars(lib, "star_appe4_01_1042", 18, 7, 12), 400, 230, visible=False)]
        kids += b2_links(lib, ["applePlayBtn", "googlePlayBtn", "fbbutton", "krglogo"])
        kids += [dict(button(lib, "btnGame%d" % i, "game", 0, 0), x=60, y=150 + 100 * (i - 1)) for i in (1, 2, 3)]
    if episode == "Kinouting":
        nuvi = poses(lib, "scrKinoutingLoseNuvi", [(None, "👧", "Nuvi"), (None, "😟", "Nuvi worries")])
        angry = animation(lib, "rufo_Angry_n_thumpingcopy_664", 27, {"1-6": ("😠", "Rufo is cross"),
                                                                     "7-20": ("😡", "thump!"), "21-27": ("😤", "hmph")},
                          labels={"fr_loop": 8}, children=[prop(lib, "spoon", "🥄", 40, 30, size=30)])
        rufo = poses(lib, "scrKinoutingLoseRufo", [(None, "👶", "Rufo"), (None, "", "")],
                     children=[place("angry", angry, at=2)])
        kids += [place("nuvi", nuvi, 150, 280), place("rufo", rufo, 650, 280),
                 prop(lib, "hitBowl", "🥣", 560, 340, size=50), prop(lib, "offBtn", "⚫", 250, 340, size=40),
                 prop(lib, "onBtn", "🟢", 300, 340, size=40)]
    return lib.add(class_name(episode, "YouLose"), **full_screen(e["bg"], 2 if episode in TOGGLES_ON_SCREENS else 1),
                   children=kids)


def exit_popup(lib, episode, e):
    patch = lib.add("scrExitPatch", look={"shape": "rect", "fill": "#000000", "box": [800, 480]})
    panel = lib.add("scrExitPanel", look={"shape": "roundRect", "fill": "#ffffff", "stroke": e["accent"],
                                          "box": [460, 260]},
                    children=[text("question", "Do you want to quit?", -200, -100, w=400, h=36, size=24, bold=True),
                              button(lib, "btnYes", "yes", -90, 30), button(lib, "btnNo", "no", 90, 30)])
    return lib.add(class_name(episode, "ExitScreen"), children=[place("blackPatch", patch, 400, 240, alpha=0),
                                                              place("exitpopup", panel, 400, -240)])


def build(episode):
    e = EPISODES[episode]
    lib = Library(episode)
    welcome(lib, episode, e)
    tutorial(lib, episode, e)
    instruction(lib, episode, e)
    credits(lib, episode, e)
    if episode not in TOGGLES_ON_SCREENS:
        setting(lib, episode, e)
    pause(lib, episode, e)
    won(lib, episode, e)
    lost(lib, episode, e)
    if episode not in ("CradleweeBaby2", "Kinouting"):
        exit_popup(lib, episode, e)
    logo(lib, e["logo"], 3 if episode == "CradleweeBaby2" else 1)
    if episode == "Festoria":  # the party's portal logo, which no screen of this build places
        link_clip(lib, "Symbol7_664", "🌐", "Portal", frames=2, inner="krowelHub")
    toggle(lib, music_toggle_name(episode), True, backdrop=episode == "Festoria")
    toggle(lib, effects_toggle_name(episode), False, extra_switches=episode in TOGGLES_ON_SCREENS,
           backdrop=episode == "Festoria")
    return lib


if __name__ == "__main__":
    for name in EPISODES:
        build(name).write()

#!/usr/bin/env python3
"""Writes assets/<Episode>/screens.json: the stand-in art of every listed episode's screens.

Every button, toggle, clip, text field and frame that screens/ names is placed here on the 800 by 480
stage, large enough to tap, with an emoji and a caption. Each episode of levels/Episodes.inc has its own
part in screens/episodes/<Name>ScreensArt.py. Run it from anywhere after changing it:

    python3 screens/art/screens_art.py

The files it writes are committed; the screens test checks that every name the code uses resolves.
"""

import importlib.util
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
        path = os.path.join(ROOT, "assets", self.episode, "screens.json")
        plainwords.readable(self.symbols, library_file=path)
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


def link_clip(lib, symbol, emoji, caption, frames=1, inner=None, actions=None, size=(84, 68), loops=False):
    """A link clip of the code's table; `inner` names an inner button that fills it. One that stops on its
    arming frame shows its first frame greyed, once; one that `loops` through its frames draws them alike,
    since a grey frame every other frame would blink at a child."""
    fields = {"look": {"shape": "roundRect", "fill": "#f3f0ff", "stroke": "#9a88cc", "emoji": "" if inner else emoji,
                       "box": list(size), "caption": caption, "captionSize": 12}}
    if frames > 1:
        fields["frames"] = frames
        if not loops:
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
    """A star row that plays by itself: sparkles until the first star lands (so that the screen's first
    frame claims no rating), then one, two and three stars up to where the clip stops."""
    spans = {"1-%d" % (one - 1): ("✨", ""), "%d" % one: ("⭐", "one star"), "%d-%d" % (one + 1, two): ("⭐⭐", "two stars"),
             "%d-%d" % (two + 1, frames): ("⭐⭐⭐", "three stars")}
    return animation(lib, symbol, frames, spans, size=(240, 80))


def smiley(lib):
    return poses(lib, "scrSmiley", [(None, "😄", "best"), (None, "🙂", "good"), (None, "😐", "fair"),
                                    (None, "😢", "not this time")], size=110)


# ---- the episodes ----------------------------------------------------------------------------------

# Each listed episode describes its screens in screens/episodes/<Name>ScreensArt.py: `EPISODE`, a dict of
# the fields below that differ from these defaults, and any of HOOKS, functions (kit, lib, e, ...) that
# return what that episode's screens hold beyond the shared layout.
DEFAULTS = dict(
    first=False,  # the first game of its host: its screen classes are named <Name>_<kind>
    clock_runs_down=True,  # False where the clock stands still at the level's time
    logo_frames=1,
    toggles_on_screens=False,  # without a settings screen, the toggles stand on the other screens
    toggle_backdrop=False,  # the self-acting toggles draw a backdrop of their own
    more_games_on=("welcome", "won", "lost"),  # the screens with a more-games item
    img_links_on=("won", "lost"),  # the screens with cross-promotion thumbnails
    thumbs=(),  # those thumbnails: (symbol, emoji[, inner button])
    credits_narrow=False,  # the credits title leaves the top-right corner free
    site_links=("btnNVGUrl", "btnKRGUrl"),  # the credits' family and portal site buttons
    settings_social=None, settings_rate=None,  # the settings screen's social and rate buttons
    settings_hand=False,  # the settings screen shows the hint hand
    settings_places={},  # where the settings screen's buttons stand, where they differ from SETTINGS_PLACES
    pause_music_toggle=None,  # the music symbol of a pause screen holding plain toggle clips
    pause_toggles=None,  # (x, y, gap) of self-acting toggles on the pause screen
    pause_hand=None,  # the symbol of the pause screen's hint hand
    exit_popup=True,
)
HOOKS = ("more_games", "img_link_children", "credits_company", "won_rating", "welcome_extras", "tutorial_extras",
         "instruction_extras", "credits_extras", "settings_extras", "pause_extras", "won_extras", "lost_extras",
         "extra_symbols")
KIT = sys.modules[__name__]


def load_episode(name):
    path = os.path.join(ROOT, "screens", "episodes", name + "ScreensArt.py")
    if not os.path.exists(path):
        sys.exit(f"{name}: no screen art in {os.path.relpath(path, ROOT)}")
    spec = importlib.util.spec_from_file_location(name + "ScreensArt", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    e = dict(DEFAULTS, name=name, music_toggle="SoundSymbol_" + name, effects_toggle="SoundSymbol1_" + name)
    e.update(module.EPISODE)
    e.update({hook: getattr(module, hook) for hook in HOOKS if hasattr(module, hook)})
    return e


def extras(lib, e, hook, *args):
    return e[hook](KIT, lib, e, *args) if hook in e else []


CARD_TIPS = [
    "Watch the bubble: it shows what the baby wants.",
    "Tap a thing to pick it up, then tap where it goes.",
    "Serve the wishes quickly to keep everyone happy.",
    "Fill the happiness bar before the clock runs out.",
]
# Where the clock stands still, the last tip says what ends the level instead.
CARD_TIPS_UNTIMED = CARD_TIPS[:3] + ["Fill the happiness bar to finish the level."]


def shown_name(episode):
    """The episode's name as a player reads it: its words and number apart ("Cradlewee Baby 2")."""
    return re.sub(r"(?<=[a-z])(?=[A-Z0-9])", " ", episode)


def class_name(e, kind):
    if e["first"] and kind != "ExitScreen":
        return e["name"] + "_" + kind
    return kind + "_" + e["name"]


def self_acting_toggles(lib, e):
    toggle(lib, e["music_toggle"], True, backdrop=e["toggle_backdrop"])
    toggle(lib, e["effects_toggle"], False, extra_switches=e["toggles_on_screens"], backdrop=e["toggle_backdrop"])


def toggles(lib, e, x=540, y=55, gap=90):
    """The self-acting music and effects toggles, side by side."""
    self_acting_toggles(lib, e)
    return [place("soundBn", e["music_toggle"], x, y), place("soundBnEffects", e["effects_toggle"], x + gap, y)]


def more_games(lib, e, screen="end"):
    """The more-games item of the welcome and end screens."""
    return e["more_games"](KIT, lib, e, screen) if "more_games" in e else button(lib, "BtnMoreGame", "moreGames", 90, 405)


def img_links(lib, e):
    """The cross-promotion thumbnails of the end screens."""
    children = []
    for i, (symbol, emoji, *inner) in enumerate(e["thumbs"]):
        children.append(place("", link_clip(lib, symbol, emoji, "Another game", inner=inner[0] if inner else None),
                              60 + 110 * i, 0))
    if "img_link_children" in e:
        children = e["img_link_children"](KIT, lib, e)
    holder = lib.add("scrImgLinks", look={"shape": "roundRect", "fill": "#ffffff80", "box": [0, -50, 240, 100]},
                     children=children)
    return place("imgLinks", holder, 470, 405)


def episode_logo(lib, e):
    return logo(lib, e["logo"], e["logo_frames"])


# ---- the screens -----------------------------------------------------------------------------------


def welcome(lib, e):
    narrow = e["toggles_on_screens"]
    kids = [title("%s %s" % (e["hero"], shown_name(e["name"])), e["accent"], narrow=narrow),
            text("subtitle", e["subtitle"], 120, 64, w=420 if narrow else 560, h=30, size=20),
            prop(lib, "", e["hero"], 400, 160, size=120),
            button(lib, "BtnPlay", "play", 400, 295)]
    kids.append(button(lib, "BtnInstruction", "instructions", 230, 300))
    if e["toggles_on_screens"]:
        kids.append(button(lib, "BtnCredit", "credits", 570, 300))
    else:
        kids.append(button(lib, "BtnSetting", "settings", 570, 300))
    if "welcome" in e["more_games_on"]:
        kids.append(more_games(lib, e, "welcome"))
    frames = 1
    if e["toggles_on_screens"]:
        frames = 2
        kids += toggles(lib, e)
        kids.append(button(lib, "btnClose", "close", 750, 50))
    kids += extras(lib, e, "welcome_extras")
    return lib.add(class_name(e, "Welcome"), **full_screen(e["bg"], frames), children=kids)


def tutorial(lib, e):
    cards = e["cards"]
    kids = [place("cardPanel", lib.add("scrCardPanel", look={"shape": "roundRect", "fill": "#ffffff",
                                                            "stroke": e["accent"], "box": [620, 300]}),
                  400, 220, mouseEnabled=False)]
    tips = CARD_TIPS if e["clock_runs_down"] else CARD_TIPS_UNTIMED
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
    kids += [button(lib, "btnStart", "start", 660, 410), place("circleLogo", episode_logo(lib, e), 740, 60)]
    if e["toggles_on_screens"]:
        kids += toggles(lib, e, x=70, y=410, gap=110)
    kids += extras(lib, e, "tutorial_extras")
    labels = ["level%d" % level for level in cards]
    return lib.add(class_name(e, "Tutorial"), **full_screen(e["bg"], len(cards)), labels=labels,
                   children=kids)


def instruction(lib, e):
    kids = [title("How to play", e["accent"], narrow=e["toggles_on_screens"])]
    # A clock that stands still tells the player nothing to do: the page leaves it out.
    clock = "⏱️ Finish before the clock runs out. " if e["clock_runs_down"] else ""
    kids += lines("howTo", ["🫧 A bubble shows what someone wants.",
                            "👆 Tap a thing to pick it up; tap again to put it where it belongs.",
                            "😊 Each wish served fills the happiness bar and scores.",
                            clock + "⏸️ pauses the game."], 120, 110)
    kids.append(button(lib, "BtnBack", "back", 400, 400))
    if e["toggles_on_screens"]:
        kids += toggles(lib, e)
    kids += extras(lib, e, "instruction_extras")
    return lib.add(class_name(e, "Instruction"), **full_screen(e["bg"]), children=kids)


def credits(lib, e):
    kids = [title("Credits", e["accent"], narrow=e["credits_narrow"])]
    kids += lines("maker", ["Game design and art: the family studio", "Code: the runtime team",
                            "Music and voices: the sound team", "Thanks for playing!"], 200, 100, w=420)
    family, portal = e["site_links"]
    kids += [place(family, site_link(lib, family, "🏡", "Family site"), 250, 280),
             place(portal, site_link(lib, portal, "🌐", "Portal site"), 400, 280)]
    if "credits_company" in e:
        company = e["credits_company"](KIT, lib, e)
    else:
        company = site_link(lib, "ourURL", "🏢", "Company")
    kids.append(place("ourURL", company, 550, 280))
    kids.append(button(lib, "BtnBack", "back", 400, 410))
    kids += extras(lib, e, "credits_extras")
    return lib.add(class_name(e, "CreditScreen"), **full_screen(e["bg"]), children=kids)


# The settings screen's buttons: the toggles (x, y, gap) and the centre of each other button.
# Every button and its caption lies inside the panel (100 to 700 across, 100 to 400 down).
SETTINGS_PLACES = dict(toggles=(190, 170, 170), credits=(560, 170), back=(400, 320), social=(530, 300),
                       rate=(640, 300))


def setting(lib, e):
    at = dict(SETTINGS_PLACES, **e["settings_places"])
    panel = lib.add("scrSettingPanel", look={"shape": "roundRect", "fill": "#ffffff", "stroke": e["accent"],
                                             "box": [600, 300]})
    kids = [place("settingPanel", panel, 400, 250, mouseEnabled=False), title("Settings", e["accent"])]
    x, y, gap = at["toggles"]
    kids += toggles(lib, e, x=x, y=y, gap=gap)
    kids += [button(lib, "BtnCredit", "credits", *at["credits"]), button(lib, "BtnBack", "back", *at["back"])]
    if e["settings_social"]:
        kids.append(button(lib, e["settings_social"], "social", *at["social"]))
    if e["settings_rate"]:
        kids.append(button(lib, e["settings_rate"], "rate", *at["rate"]))
    kids += extras(lib, e, "settings_extras")
    if e["settings_hand"]:
        kids.append(prop(lib, "bighand", "👆", 720, 420, size=60, mouseEnabled=False))
    return lib.add(class_name(e, "SettingScreen"), **full_screen(e["bg"]), children=kids)


PAUSE_TOGGLES_Y = 340  # the pause card's lower row: its toggles' captions end above the card's edge


def pause(lib, e):
    # The card holds two rows: resume and home, then the toggles with their captions (75 to 425 down).
    panel = lib.add("scrPausePanel", look={"shape": "roundRect", "fill": "#ffffff", "stroke": e["accent"],
                                           "box": [520, 350]})
    # A dark veil over the whole level, so that nothing of it reads through around the card.
    veil = lib.add("scrPauseVeil", look={"shape": "rect", "fill": "#2a2038e8", "box": [0, 0, 800, 480]})
    kids = [place("", veil, 0, 0, mouseEnabled=False), place("pausePanel", panel, 400, 250, mouseEnabled=False), title("⏸️ Paused", e["accent"], y=90),
            button(lib, "btnPlay", "resume", 400 if e["toggles_on_screens"] else 300, 215)]
    if not e["toggles_on_screens"]:
        kids.append(button(lib, "BtnHome", "home", 500, 215))
    if e["pause_music_toggle"]:
        toggle(lib, e["pause_music_toggle"], True, backdrop=e["toggle_backdrop"], plain=True)
        toggle(lib, "scrPauseEffects", False, plain=True)
        kids += [place("soundBn", e["pause_music_toggle"], 330, PAUSE_TOGGLES_Y),
                 place("soundBnEffects", "scrPauseEffects", 470, PAUSE_TOGGLES_Y)]
    if e["pause_toggles"]:
        kids += toggles(lib, e, *e["pause_toggles"])
    kids.append(place("circleLogo", episode_logo(lib, e), 610, 130))
    kids += extras(lib, e, "pause_extras")
    if e["pause_hand"]:
        kids.append(prop(lib, e["pause_hand"], "👆", 760, 440, size=60, mouseEnabled=False))
    # Draws nothing of its own but covers the stage, so that the level beneath takes no taps.
    return lib.add(class_name(e, "PauseScreen"), look={"paint": False, "box": [0, 0, 800, 480]}, children=kids)


def end_items(lib, e, screen):
    """What the won and lost screens share: play again, more games, the thumbnails, the toggles."""
    kids = [button(lib, "BtnPlayAgain", "playAgain", 400, 400)]
    if screen in e["more_games_on"]:
        kids.append(more_games(lib, e))
    if screen in e["img_links_on"]:
        kids.append(img_links(lib, e))
    if e["toggles_on_screens"]:
        kids += toggles(lib, e) + [button(lib, "btnClose", "close", 750, 50)]
    return kids


def end_screen(lib, e, kind, kids):
    return lib.add(class_name(e, kind), **full_screen(e["bg"], 2 if e["toggles_on_screens"] else 1),
                   children=kids)


def won(lib, e):
    kids = [title("🏆 You won! 🏆", e["accent"], narrow=e["toggles_on_screens"])] + score_field()
    if "won_rating" in e:
        name, symbol = e["won_rating"](KIT, lib, e)
        kids.append(place(name, symbol, 400, 230))
    else:
        kids.append(place("mySmiley", smiley(lib), 400, 235))
    kids += end_items(lib, e, "won") + extras(lib, e, "won_extras")
    return end_screen(lib, e, "YouWin", kids)


def lost(lib, e):
    kids = [title("😢 Oh no!", e["accent"], narrow=e["toggles_on_screens"])] + score_field()
    kids += end_items(lib, e, "lost")
    if e["toggles_on_screens"]:
        kids.append(place("mySmiley", smiley(lib), 400, 235))
    kids += extras(lib, e, "lost_extras")
    return end_screen(lib, e, "YouLose", kids)


def exit_popup(lib, e):
    patch = lib.add("scrExitPatch", look={"shape": "rect", "fill": "#000000", "box": [800, 480]})
    panel = lib.add("scrExitPanel", look={"shape": "roundRect", "fill": "#ffffff", "stroke": e["accent"],
                                          "box": [460, 260]},
                    children=[text("question", "Do you want to quit?", -200, -100, w=400, h=36, size=24, bold=True),
                              button(lib, "btnYes", "yes", -90, 30), button(lib, "btnNo", "no", 90, 30)])
    return lib.add(class_name(e, "ExitScreen"), children=[place("blackPatch", patch, 400, 240, alpha=0),
                                                          place("exitpopup", panel, 400, -240)])


def build(episode):
    e = load_episode(episode)
    lib = Library(episode)
    welcome(lib, e)
    tutorial(lib, e)
    instruction(lib, e)
    credits(lib, e)
    if not e["toggles_on_screens"]:
        setting(lib, e)
    pause(lib, e)
    won(lib, e)
    lost(lib, e)
    if e["exit_popup"]:
        exit_popup(lib, e)
    episode_logo(lib, e)
    extras(lib, e, "extra_symbols")
    self_acting_toggles(lib, e)
    return lib


if __name__ == "__main__":
    for name in plainwords.episodes():
        build(name).write()

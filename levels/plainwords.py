"""Plain words and pictures for the stand-in art, shared by every episode's art generator.

A wish's frame label ("wantVideoGame", "h_switchon", "n_Dbiscuit") becomes a picture (the wanted object,
an action's hand or arrow before it) and a short caption in plain words ("the video game", "switch on
the light"); `readable` is the last pass over a generator's symbols before they are written: captions no
smaller than the stage's smallest readable size, and no label, frame number or instance name on screen.
"""

import os
import re

from drawnpictures import drawn, names_any, named, place

MIN_CAPTION = 13
LEVELS = os.path.dirname(os.path.abspath(__file__))

# Words of labels -> (picture, plain words). A label's words are looked up longest run first.
THINGS = {
    "video game": ("📱", "the video game"), "game": ("🎮", "the game"), "car": ("🚗", "the car"),
    "floor side": ("⬇️", "down on the floor"), "floor": ("⬇️", "down on the floor"), "ball": ("⚽", "the ball"),
    "basketball": ("🏀", "the basketball"), "football": ("⚽", "the football"), "milk bottl": ("🍼", "the milk"),
    "milk": ("🍼", "the milk"), "bottle": ("🍼", "the bottle"), "bottl": ("🍼", "the bottle"),
    "empty bottl": ("🍼", "the empty bottle"), "apple puree": ("🥣", "the apple puree"), "puree": ("🥣", "the puree"),
    "apple": ("🍎", "the apple"), "berry": ("🫐", "the berries"), "tray": ("🍽️", "the tray"),
    "freeze": ("🧊", "the fridge"), "fridge": ("🧊", "the fridge"), "kitchen": ("🍳", "the kitchen"),
    "spoon": ("🥄", "the spoon"), "saucepan": ("🍳", "the saucepan"), "suace pan": ("🍲", "the saucepan"),
    "pan": ("🍳", "the pan"), "milk box": ("🥛", "the milk carton"), "oats": ("🌾", "the oats"),
    "masher": ("🥔", "the masher"), "mash": ("🥣", "the mash"), "bowl": ("🥣", "the bowl"),
    "tissue": ("🧻", "the tissue"), "bib": ("🧣", "the bib"), "toy": ("🧸", "the toy"), "toys": ("🧸", "the toys"),
    "btoy": ("🧸", "the toy"), "ftoy": ("🧸", "the soft toy"), "crib toy": ("🧸", "the crib toy"),
    "water": ("💧", "the water"), "cloth": ("👕", "the clothes"), "dipper": ("🩲", "the nappy"),
    "diper": ("🩲", "the nappy"), "diaper": ("🩲", "the nappy"), "nappy": ("🩲", "the nappy"),
    "dirty nappy": ("💩", "the dirty nappy"), "dirtynappy": ("💩", "the dirty nappy"),
    "new nappy": ("🩲", "a new nappy"), "newnappy": ("🩲", "a new nappy"), "powder": ("🧴", "the powder"),
    "powder box": ("🧴", "the powder"), "cupboard": ("🚪", "the cupboard"), "sleep cloth": ("👕", "the sleepsuit"),
    "bed sheet": ("🛏️", "the bed sheet"), "sheet": ("🛏️", "the sheet"), "mobile toy": ("🎠", "the mobile"),
    "mosic toy": ("🎶", "the music toy"), "music toy": ("🎵", "the music toy"), "music": ("🎵", "the music"), "mobile": ("📱", "the phone"),
    "phone": ("📱", "the phone"), "remote": ("📺", "the remote"), "tele": ("📺", "the television"),
    "light": ("💡", "the light"), "lamp": ("💡", "the lamp"), "moon lamp": ("🌙", "the moon lamp"),
    "moonlamp": ("🌙", "the moon lamp"), "cloudlamp": ("☁️", "the cloud lamp"), "lampsec": ("💡", "the lamps"),
    "rattle": ("🪇", "the rattle"), "blanket": ("🟦", "the blanket"), "napkin": ("🧻", "the napkin"),
    "mirror": ("🪞", "the mirror"), "shower": ("🚿", "the shower"), "towel": (drawn("towel"), "the towel"),
    "camera": ("📷", "the camera"), "heater": ("♨️", "the heater"), "wrap": ("🧣", "the wrap"),
    "lotion": ("🧴", "the lotion"), "sponge": ("🧽", "the sponge"), "dress": ("👗", "the dress"),
    "newdress": ("👚", "the new dress"), "pant": ("🩳", "the trousers"), "nail cutter": ("✂️", "the nail clippers"),
    "nail": ("💅", "the nails"), "comb": ("🪮", "the comb"), "mittons": ("🧤", "the mittens"),
    "cap": ("🧢", "the cap"), "socks": ("🧦", "the socks"), "wcloth": ("🧺", "the washcloth"),
    "puppet": ("🧸", "the puppet"), "weight": ("⚖️", "the scales"), "injection": ("💉", "the injection"),
    "bandage": ("🩹", "the plaster"), "drops": ("💧", "the drops"), "medicines": ("💊", "the medicine"),
    "book": ("📘", "the book"), "switch": ("💡", "the light switch"), "switchon": ("💡", "the light switch"),
    "sketchpen": ("🖍️", "the crayon"), "crib": ("🛏️", "the crib"), "pillow": ("🛌", "the pillow"),
    "spillow": ("🛌", "the small pillow"), "bed": ("🛏️", "the bed"), "bedsec": ("🛏️", "the beds"),
    "candy": ("🍭", "the candy"), "pipe": ("🪈", "the pipe"), "gift": ("🎁", "the gift"),
    "paint": ("🎨", "painting"), "zoom": ("🔍", "a closer look"), "shirt": ("👕", "the shirt"),
    "snake": ("🐍", "the snake toy"), "alphabets": ("🔤", "the letter blocks"), "wallpaper": ("🖼️", "the wallpaper"),
    "bg": ("🖼️", "the wall"), "welove": ("❤️", "the love sign"), "toysec": ("🧸", "the toys"),
    "card": ("💌", "the card"), "carpet": ("🟫", "the carpet"), "playing card": ("🃏", "the playing cards"),
    "sofa": ("🛋️", "the sofa"), "juice": ("🧃", "the juice"), "bag": ("👜", "the bag"), "biscuit": ("🍪", "the biscuit"),
    "food": ("🍲", "the food"), "glass": ("🥛", "the glass"), "lemon": ("🍋", "the lemon"), "paper": ("📄", "the paper"),
    "pencil": ("✏️", "the pencil"), "plane": ("✈️", "the plane"), "skin": ("🍌", "the banana skin"),
    "torch": ("🔦", "the torch"), "table": ("🪑", "the table"), "color": ("🖍️", "the colours"),
    "color tray": ("🎨", "the paint tray"), "bath": ("🛁", "the bath"), "brush": ("🖌️", "the brush"),
    "lipstick": ("💄", "the lipstick"), "lip stick": ("💄", "the lipstick"), "bola": ("🪀", "the toy"),
    "comic": ("📗", "the comic"), "dustbin": ("🗑️", "the bin"), "jake": ("🎁", "the jack-in-the-box"),
    "magazine": ("📰", "the magazine"), "steamer": ("♨️", "the steamer"), "fish": ("🐟", "the fish"),
    "dog": ("🐕", "the dog"), "seperate": ("↔️", "apart"), "baloon": ("🎈", "the balloon"),
    "shoes": ("👟", "the shoes"), "shoe": ("👟", "the shoe"), "bird": ("🐦", "the bird"), "house": ("🏠", "the house"),
    "nuvi": ("👧", "Nuvi"), "rufo": ("👶", "Rufo"), "baby": ("👶", "the baby"), "brother": ("👶", "the brother"),
    "nanny": ("👩‍🍼", "the nanny"), "granny": ("👵", "Granny"), "mom": ("👩", "Mom"), "dad": ("👨", "Dad"),
    "mixer": ("🫙", "the mixer"), "fruits": ("🍇", "the fruit"), "plate": ("🍱", "the plate"),
    "pudding": ("🍮", "the pudding"), "box": ("📦", "the box"), "part": ("🔺", "the part"),
    "seesaw": ("🎠", "the seesaw"), "sea saw": ("🎠", "the seesaw"), "bubble": ("🫧", "the bubbles"),
    "xylo": ("🎹", "the xylophone"), "swing": ("🎠", "the swing"), "stroller": ("🛒", "the pushchair"),
    "door": ("🚪", "the door"), "smalldoor": ("🗄️", "the little door"), "fries": ("🍟", "the fries"),
    "choco": ("🍫", "the chocolate"), "hula": ("⭕", "the hoop"), "blocks": ("🧱", "the blocks"),
    "piano": ("🎹", "the piano"), "rockhorse": ("🐴", "the rocking horse"), "octopus": ("🐙", "the octopus"),
    "pen": ("🖊️", "the pen"), "ring": ("⭕", "the ring"), "bone": ("🦴", "the bone"), "cow": ("🐄", "the cow"),
    "glove": ("🧤", "the glove"), "walker": ("🛒", "the walker"), "bell": ("🔔", "the bell"),
    "duck": ("🦆", "the duck"), "syrup": ("🧴", "the syrup"), "bread": ("🍞", "the bread"),
    "green": ("🟩", "green"), "yellow": ("🟨", "yellow"), "blue": ("🟦", "blue"), "red": ("🟥", "red"),
    "pink": ("🟪", "pink"), "lolly": ("🍭", "the lolly"), "lollypop": ("🍭", "the lolly"), "doll": ("🪆", "the doll"),
    "locker": ("🗄️", "the locker"), "bumper": ("🟦", "the bumper"), "pacifier": (drawn("dummy"), "the dummy"),
    "story": ("📖", "a story"), "tap": ("🚰", "the tap"), "me": ("👆", "me"), "kids": ("🧒", "the children"),
    "all": ("🧒", "everyone"), "reward": ("🎁", "the reward"), "eye": ("👀", "the eyes"),
}

# A label's first words -> (picture before the object's, words before the object's).
ACTIONS = {
    "want": ("", ""), "wanna": ("", ""), "wants": ("", ""), "d": ("", ""), "need": ("", ""),
    "give": ("🤲", "give"), "pick": ("🙌", "pick up"), "click": ("👆", "tap"), "tap": ("👆", "tap"),
    "open": ("👐", "open"), "close": ("🤏", "close"), "remove": ("✋", "take off"), "take": ("✋", "take"),
    "put": ("⬇️", "put down"), "place": ("⬇️", "put down"), "drop": ("⬇️", "put down"), "keep": ("⬇️", "put down"),
    "throw": ("🗑️", "throw away"), "ask": ("👆", "ask"), "console": ("🤗", "comfort"), "move": ("✋", "stroke"),
    "rub": ("🤚", "rub"), "apply": ("🤚", "put on"), "tickle": ("🤚", "tickle"), "see": ("👀", "look at"),
    "think": ("💭", ""), "switch on": ("🔛", "switch on"), "switch off": ("📴", "switch off"), "on": ("🔛", "switch on"),
    "off": ("📴", "switch off"), "low": ("🔉", "turn down"), "pour": ("🫗", "pour"), "feed": ("🥄", "feed"),
    "clean": ("🧽", "clean"), "heat": ("🔥", "warm"), "warm": ("🔥", "warm"), "play": ("▶️", "play with"),
    "start": ("▶️", "start"), "push": ("✋", "push"), "go": ("🚶", "go to"), "show": ("👉", "show"),
}

# Whole labels whose words no lookup finds.
WHOLE = {
    "clickme": ("👆", "tap me"), "pickme": ("🙋", "pick me up"), "movehand": ("✋", "stroke"),
    "hintarrwbubbl": ("👉", "this way"), "pickfrgokitchen": ("🚪", "to the kitchen"),
    "backsideplace": ("🧊", "the fridge shelf"), "onbuttnwants": ("🔥", "switch on the cooker"),
    "lowbuttnwants": ("🔉", "turn the cooker down"), "offbuttnwants": ("⚪", "switch off the cooker"),
    "moveoilhand": ("🤚", "rub in the oil"), "cottonrubbing": ("🤚", "wipe with cotton"),
    "tissuerub": ("🤚", "wipe with the tissue"), "clothrub": ("🤚", "wipe with the cloth"),
    "powdersponge": ("🧽", "the powder puff"), "nuvipaint": ("🎨", "painting"),
    "nuvibasketball": ("🏀", "basketball"), "right": ("✅", "the right one"), "wrong": ("❌", "not that one"),
    "wball": ("⚽", "the ball"), "sit": ("🪑", "sit down"), "toyclick": ("👆🧸", "tap the toy"),
    "close": ("👋", "good night"), "nuvieye": ("👀", "Nuvi's eyes"), "asktoans": ("❓", "the answer"),
    "stand": ("🧍", "stand up"), "askct": ("👩‍🏫", "ask the teacher"), "pickall": ("🧒", "everyone"),
    "think": ("💭", "thinking"), "tryagain": ("🔁", "try again"), "startagain": ("🔁", "start again"),
    "thinknot": ("🙅", "not that"), "bitenuvi": ("😬", "Nuvi"), "giveLove": ("🤗", "a hug"),
    "givelove": ("🤗", "a hug"), "doprayer": ("🙏", "say a prayer"), "gotobed": ("🛏️", "go to bed"),
    "wannajump": ("🦘", "jump"), "wannasit": ("🪑", "sit down"), "wannago": ("🚪", "go out"),
    "seenail": ("💅", "look at the nails"), "frweight": ("⚖️", "the scales"), "frinjection": ("💉", "the injection"),
    "pourjuice": ("🫗", "pour the juice"), "takebowlside": ("🥣", "the bowl aside"),
    "carrufo": ("🚗", "the car for Rufo"), "callfriend": ("☎️", "call a friend"),
    "whathappen": ("❓", "what happened?"), "welcome": ("🤗", "welcome"), "sleepingtime": ("🌙", "bedtime"),
    "talk": ("💬", "talk"), "dialog": ("💬", "talk"), "nice": ("😊", "nice"), "cute": ("🥰", "cute"),
    "proud": ("🥰", "well done"), "dinner": ("🍲", "dinner"), "check": ("🩺", "a check-up"),
    "hungry": ("🍼", "hungry"), "hello": ("👋", "hello"), "wow": ("😮", "wow"), "hurray": ("🎉", "hurray"),
    "excited": ("🤩", "yay"), "react": ("🤔", "hmm"), "dontplay": ("🙅", "don't play"),
    "wanttosee": ("👀", "have a look"), "stopcrying": ("🤫", "hush"), "sheepotty": ("🚽", "the potty"),
    "quillo": ("👶", "the baby"), "nomom": ("👩", "Mom"), "yesmom": ("🙋", "yes, Mom"),
    "nobrother": ("👶", "the brother"), "nonuvi": ("🙅", "not Nuvi"), "dirty": ("💩", "the dirty nappy"),
    "thinkpot": ("🚽", "the potty"), "strawberries": ("🍓", "the strawberries"),
    "onheat": ("🔛", "switch on the heat"), "offheat": ("📴", "switch off the heat"), "bee": ("🐝", "the bee"),
    "sidi": ("🪜", "the steps"), "twister": ("🐸", "the twister"), "bendy": ("🪱", "the bendy toy"),
    "tease": ("😜", "tease"), "thinkb": ("💭", "thinking"), "pippop": ("🎾", "the pop toy"),
    "askdance": ("💃", "dance"), "askrewardoctopus": ("🐙🎁", "the octopus prize"),
    "rewardoctopus": ("🎁🐙", "give the octopus"), "movehand": ("✋", "stroke"), "switchon": ("🔛💡", "switch on the light"),
    "switch": ("💡", "the light switch"), "clickme": ("👆", "tap me"), "pickme": ("🙋", "pick me up"),
}

# Actions written together with their object in one word ("askrufo", "removebib").
JOINED = ("ask", "pick", "click", "remove", "give", "open", "close")

NAMES = {"nuvi", "rufo", "mom", "dad", "granny", "nanny", "baby", "brother", "kids", "all", "me"}


def label_words(label):
    """A label's lower-case words: prefixes like "h_", "n_", "fr_", "h1_" and trailing numbers go."""
    base = re.sub(r"^(?:[hnmb]\d?|fr|hint)_", "", label)
    base = re.sub(r"\d+$", "", base)
    parts = re.findall(r"[A-Z]+(?![a-z])|[A-Z]?[a-z]+", base.replace("_", " "))
    return [p.lower() for p in parts]


def wish(label):
    """(picture, caption) of a wish label; None when its words say nothing known."""
    key = re.sub(r"\d+$", "", re.sub(r"^(?:[hnmb]\d?|fr|hint)_", "", label)).replace("_", "").lower()
    for k in (key, key[4:] if key.startswith("want") else None):
        if k in WHOLE:
            return WHOLE[k]
    words = label_words(label)
    if len(words) == 1:
        for verb in JOINED:
            if words[0].startswith(verb) and len(words[0]) > len(verb):
                words = [verb, words[0][len(verb):]]
    if words and words[0] == "d" and len(words) > 1:  # a drag: the thing dragged
        words = words[1:]
    pic, verb = "", ""
    for n in (2, 1):
        head = " ".join(words[:n])
        if len(words) >= n and head in ACTIONS and (len(words) > n or head in ("think",)):
            pic, verb = ACTIONS[head]
            words = words[n:]
            break
    thing, person = None, False
    # The longest run of words that names a thing, the last of equal runs (the head of "doll shoes"); a
    # person only where nothing else is named.
    for people in (False, True):
        for n in range(len(words), 0, -1):
            for i in range(len(words) - n, -1, -1):
                run = " ".join(words[i:i + n])
                if run in THINGS and (people or run not in NAMES):
                    thing, person = THINGS[run], run in NAMES
                    break
            if thing:
                break
        if thing:
            break
    if not thing:
        joined = "".join(words)
        for k in sorted(THINGS, key=len, reverse=True):
            if k.replace(" ", "") in joined:
                thing = THINGS[k]
                break
    if not thing:
        return None
    emoji, noun = thing
    if verb == "" and person and pic == "":
        pic, verb = "👆", "tap"
    caption = (verb + " " + noun).strip() if verb else noun
    if named(emoji):  # a drawn picture stands alone: the words say the action
        return emoji, caption
    return (pic + emoji if pic != emoji else emoji), caption


GENERIC = {"", "💭"}  # pictures that say nothing about the wish


def _label_frames(sym):
    labels = sym.get("labels") or {}
    if isinstance(labels, list):
        labels = {label: i + 1 for i, label in enumerate(labels) if label}
    return labels


def _span(key, labels, frames):
    key = str(key)
    if key.isdigit():
        return {int(key)}
    if re.fullmatch(r"\d+-\d+", key):
        a, b = map(int, key.split("-"))
        return set(range(a, b + 1))
    if key in labels:
        start = labels[key]
        later = [f for f in labels.values() if f > start]
        return set(range(start, min(later) if later else frames + 1))
    return set()


def expand_wishes(sym):
    """A bubble's wish symbol captioned "{label}": one frame look per label with the wish's picture (the
    art's own where it has a telling one) and its plain words in place of the label (the art's own where a
    frame look gives them as "words": the picture of what serves a wish may need words of its own)."""
    labels = _label_frames(sym)
    frames = sym.get("frames") or max(labels.values(), default=1)
    old = sym.get("frameLooks") or {}
    base = sym.get("look") if isinstance(sym.get("look"), dict) else {}
    existing, kept = {}, {}
    for label, frame in labels.items():
        merged = {}
        for key, fl in old.items():
            if frame in _span(key, labels, frames):
                merged.update({"emoji": fl} if isinstance(fl, str) else fl)
        existing[label] = merged
    covered = set().union(*(_span(label, labels, frames) for label in labels)) if labels else set()
    for key, fl in old.items():
        if not (_span(key, labels, frames) & covered):
            kept[key] = fl
    pictures = {label: e.get("emoji", base.get("emoji", "")) for label, e in existing.items()}
    pictures = {label: p for label, p in pictures.items() if p not in GENERIC}
    looks = wish_looks(sorted(labels, key=labels.get), pictures)
    for label, look in looks.items():
        extra = {k: v for k, v in existing[label].items() if k not in ("emoji", "caption", "captionSize", "words")}
        look.update(extra)
        if existing[label].get("words"):
            look["caption"] = existing[label]["words"]
    for fl in kept.values():
        if isinstance(fl, dict):
            fl.pop("words", None)
    base["caption"] = ""
    if base.get("emoji") in GENERIC:
        base["emoji"] = ""
    sym["frameLooks"] = {**kept, **looks}


def wish_looks(labels, existing=None, blank=("blank", "none")):
    """frameLooks for a bubble's wish symbol: each label's picture (the existing one where it has one) and
    plain words; blank labels show nothing. `existing`: label -> emoji the art already gives."""
    existing = existing or {}
    looks = {}
    for label in labels:
        if label is None:
            continue
        if label in blank:
            looks[label] = {"emoji": "", "caption": ""}
            continue
        found = wish(label)
        if not found and not existing.get(label):
            raise ValueError("no picture for the wish " + repr(label))
        pic, caption = found or ("", "")  # the art's own picture says it
        looks[label] = {"emoji": existing.get(label) or pic, "caption": caption}
    return looks


PLACEHOLDER = re.compile(r"\s*(?:·|:|-)?\s*\{(?:label|name|frame)\}(?:/\d+)?")


def plain_caption(caption):
    """A caption with its frame number and instance name taken out ("mobile {frame}" -> "mobile"); a
    pose's caption ("Nuvi · {label}") goes altogether, as the pose's face says it."""
    if "{label}" in caption:
        return ""
    text = PLACEHOLDER.sub("", caption).strip(" ·:-/")
    return text if re.search(r"[A-Za-z]", text) or text == caption else ""  # a lone emoji says nothing more


def episodes():
    """The code names of the episodes, in the order of their one list (levels/Episodes.inc)."""
    with open(os.path.join(LEVELS, "Episodes.inc"), encoding="utf-8") as f:
        return re.findall(r"^CW_EPISODE\((\w+),", f.read(), re.M)


def _quiet_names():
    """Symbols whose captions are left off because the picture alone says what they are (their captions
    would crowd a neighbour's, or lie under a bubble, a character or a hint hand during play). Each
    episode lists its own, one a line, in levels/<episode>/art/quiet.txt."""
    names = set()
    for episode in episodes():
        path = os.path.join(LEVELS, episode.lower(), "art", "quiet.txt")
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                names |= {line.strip() for line in f if line.strip() and not line.startswith("#")}
    return names


QUIET = _quiet_names()


def _readable_look(look):
    if not isinstance(look, dict):
        return look
    if "caption" in look:
        look["caption"] = plain_caption(look["caption"])
    if look.get("captionSize", MIN_CAPTION) < MIN_CAPTION:  # unset, the format's own default is readable
        look["captionSize"] = MIN_CAPTION
    return look


WISHES = re.compile(r"wish|picture", re.I)


def readable(symbols, captionless=(), library_file=None):
    """The last pass over a generator's symbols: the wishes of bubbles drawn (symbols named for wishes or
    pictures and captioned "{label}"), every caption in plain words and large enough to read;
    `captionless` symbols (characters whose face says it) lose their captions altogether. Where a look
    names a drawn picture (drawnpictures), it is drawn for `library_file`, the file the symbols go to."""
    for name, sym in symbols.items():
        look = sym.get("look")
        if WISHES.search(name) and isinstance(look, dict) and look.get("caption") == "{label}":
            expand_wishes(sym)
    captionless = set(captionless) | QUIET
    for name, sym in symbols.items():
        if name in captionless and isinstance(sym.get("look"), dict):
            sym["look"]["caption"] = ""
        _readable_look(sym.get("look"))
        for key, fl in (sym.get("frameLooks") or {}).items():
            if name in captionless and isinstance(fl, dict) and "caption" in fl:
                fl["caption"] = ""
            _readable_look(fl)
        for child in sym.get("children") or []:
            text = child.get("text") if isinstance(child, dict) else None
            if isinstance(text, dict) and text.get("size", 16) < MIN_CAPTION:
                text["size"] = MIN_CAPTION
    if names_any(symbols):
        if not library_file:
            raise ValueError("drawn pictures need the library file they are written to")
        place(symbols, library_file)
    return symbols


# The level-up popup's buttons: what each does, as a picture and a word.
POPUP_BUTTONS = {"btnReplay": ("🔁", "Replay", "#fff1c8", "#c89a38"), "btnHome": ("🏠", "Home", "#e6ecff", "#6878b8"),
                 "btnNext": ("▶️", "Next", "#dff5d8", "#5a9a50")}


def boxed_button(symbols, name, emoji, word, fill="#ffffff", stroke="#7a6a8a", box=(110, 60), **fields):
    """A button whose icon and word both sit inside its own box: the box is the button's look, the icon a
    child above the middle with the word as its caption under it. Returns the symbol's name."""
    icon = name + "Icon"
    symbols[icon] = {"look": {"emoji": emoji, "box": [30, 30], "caption": word, "captionSize": MIN_CAPTION},
                     "mouseEnabled": False}
    button = {"look": {"shape": "roundRect", "fill": fill, "stroke": stroke, "box": list(box)},
              "mouseChildren": False, "buttonMode": True, "children": [["", icon, 0, -box[1] / 2 + 20]]}
    button.update(fields)
    symbols[name] = button
    return name


def popup_button(symbols, prefix, which, box=(110, 60), **fields):
    """The popup's Replay, Home or Next button (`which` is its instance name), in symbol `prefix + which`."""
    emoji, word, fill, stroke = POPUP_BUTTONS[which]
    return boxed_button(symbols, prefix + which[3:], emoji, word, fill, stroke, box, **fields)

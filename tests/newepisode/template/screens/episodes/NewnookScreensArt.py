"""The stand-in art of Newnook's screens, drawn by screens/art/screens_art.py."""

EPISODE = dict(bg="#e8f4ea", accent="#2f7d4f", hero="🍼", subtitle="A bottle and a hug", cards=[1],
               logo="NVLogo_Newnook", toggles_on_screens=True, pause_hand="bighand")

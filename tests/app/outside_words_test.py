#!/usr/bin/env python3
"""Words from outside the program (an option's value, a file's name, a script's words, the bytes a bad
library's parser quotes) that hold bytes a terminal acts on: each run ends with its exit status and one
line that shows the word escaped, and its output holds no control byte or character but line ends.

usage: outside_words_test.py CRADLEWEE LIBRARY CLASSES SCRIPT
"""
import os
import re
import subprocess
import sys
import tempfile

# A title change, a bell, a screen clear and the C1 command start, as a hostile argument would carry them.
WORD = b"Ev\x1b]2;title\x07\x1b[2J\xc2\x9b"
SHOWN = re.escape(rb"Ev\x1b]2;title\x07\x1b[2J\xc2\x9b")
# What may not reach the terminal: C0 controls but the line end, DEL, and U+0080 .. U+009F in UTF-8.
RAW = re.compile(rb"[\x00-\x09\x0b-\x1f\x7f]|\xc2[\x80-\x9f]")


def cases(library, classes, script, folder):
    lib = [b"--library", library, b"--root", b"testRoot", b"--classes", classes]
    afile = os.path.join(folder, b"afile")
    named = os.path.join(folder, WORD)  # a script whose own name carries the word
    hostile = os.path.join(folder, b"hostile.script")  # a script whose words carry it
    with open(afile, "wb"), open(named, "wb") as out, open(script, "rb") as good:
        out.write(good.read())
    with open(hostile, "wb") as out:
        out.write(b"tap off" + WORD + b"stage\n")
    # A library, a host library and an episode's library whose bad JSON the parser quotes: a string cut
    # short after U+009B. The episode's beside the real host library.
    bad = b'{"module": "T\xc2\x9b'
    badlib = os.path.join(folder, b"bad.json")
    os.makedirs(os.path.join(folder, b"badassets", b"host"))
    os.makedirs(os.path.join(folder, b"badepisode", b"Cookaroo"))
    assets = os.path.join(os.path.dirname(os.path.abspath(library)), b"..", b"..", b"..", b"assets")
    os.symlink(os.path.join(assets, b"host"), os.path.join(folder, b"badepisode", b"host"))
    for path in (badlib, os.path.join(folder, b"badassets", b"host", b"library.json"),
                 os.path.join(folder, b"badepisode", b"Cookaroo", b"library.json")):
        with open(path, "wb") as out:
            out.write(bad)
    quoted = re.escape(rb"""last read: '"T\xc2\x9b'""")
    # Arguments, exit status, a pattern of the line that names the word.
    return [
        ([b"--autoplay", WORD], 2, b'cradlewee: --autoplay: no episode "' + SHOWN + b'"'),
        ([b"--library", WORD, b"--root", b"x"], 2, b"cradlewee: " + SHOWN + b": cannot read the file"),
        ([b"--assets", WORD, b"--frames", b"2"], 2, b"cradlewee: " + SHOWN + b"/host/library.json: cannot read"),
        ([b"--script", WORD], 2, b"cradlewee: " + SHOWN + b": cannot read the script"),
        (lib[:2] + [b"--root", WORD], 2, b': no symbol "' + SHOWN + b'"'),
        (lib[:4] + [b"--classes", WORD], 2, b"cradlewee: " + SHOWN + b": no such module file"),
        ([b"--library", badlib, b"--root", b"x"], 2, b"bad.json: bad JSON: .*" + quoted),
        ([b"--assets", os.path.join(folder, b"badassets"), b"--frames", b"2"], 2,
         b"host/library.json: bad JSON: .*" + quoted),
        ([b"--assets", os.path.join(folder, b"badepisode"), b"--autoplay", b"Cookaroo", b"--frames", b"300"], 1,
         b"Cookaroo/library.json: bad JSON: .*" + quoted),
        (lib + [b"--shots", os.path.join(afile, WORD), b"--frames", b"2"], 2,
         b"afile/" + SHOWN + b": cannot make the shots folder"),
        (lib + [b"--frames", b"3", b"--script", named], 1, SHOWN + rb":[0-9]+: stopped after 3 frames"),
        (lib + [b"--script", hostile], 1, b"hostile.script:1: expected off" + SHOWN + b'stage present, found no "off' + SHOWN),
    ]


def main():
    cradlewee, library, classes, script = (os.fsencode(a) for a in sys.argv[1:5])
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        for args, code, line in cases(library, classes, script, os.fsencode(folder)):
            run = subprocess.run([cradlewee, b"--headless"] + args, stdout=subprocess.PIPE,
                                 stderr=subprocess.STDOUT, timeout=120)
            said = run.stdout
            shown = repr(b" ".join(args))  # this test's own lines escaped too
            if run.returncode != code:
                failures.append(f"{shown}: exit {run.returncode}, not {code}")
            if not re.search(line, said):
                failures.append(f"{shown}: no line with {line!r} in {said!r}")
            if RAW.search(said):
                failures.append(f"{shown}: raw control bytes in {said!r}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

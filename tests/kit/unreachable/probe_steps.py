#!/usr/bin/env python3
"""The kit's own steps, out of a level's reach, and their probes (steps.txt).

The kit's steps are the private member functions of the classes in episode/kit/*.hpp, read from the
headers. steps.txt holds one probe per step, a level's hook that refers to it:

    list SOURCE_DIR TABLE            the kit's steps, one a line
    compare SOURCE_DIR TABLE         fails unless the table probes exactly the kit's steps: a step made
                                     private needs its row, a row whose step is public again goes
    refused SOURCE_DIR TABLE COMPILER WORK FORM
                                     compiles the rows of one form as one probe level (syntax only) and
                                     fails unless each row's line is refused for its step's access
    compiles SOURCE_DIR TABLE COMPILER WORK CASE
                                     a level's own operations (a case whose name begins with "level")
                                     compile
    readonly SOURCE_DIR TABLE COMPILER WORK
                                     a level's change of a part or an asker through its read-only view
                                     (a case whose name begins with "readOnly") is refused, each row
"""
import glob
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
FORMS = {
    "bubble": ("cw::BubbleLevel<cw::LevelBase>", "BubbleLevel", "decideFirstAction"),
    "hint": ("cw::HintLevel<cw::LevelBase>", "HintLevel", "levelSetInitState"),
    "single": ("cw::SingleWishLevel<cw::LevelBase>", "BubbleLevel", "decideFirstAction"),
}


def without_template_arguments(text):
    out, depth = [], 0
    for ch in text:
        if ch == "<":
            depth += 1
        elif ch == ">" and depth:
            depth -= 1
        elif not depth:
            out.append(ch)
    return "".join(out)


def private_functions(path):
    """Class::name of each private member function declared in a clang-formatted kit header."""
    found = []
    cls = access = None
    nested = 0
    with open(path, encoding="utf-8") as header:
        for line in header:
            code = line.split("//", 1)[0].rstrip()
            opened = re.match(r"(?:template <.*> )?(class|struct) (\w+)\b[^;]*\{$", code)
            if opened and not line.startswith(" "):
                cls, access = opened.group(2), "private" if opened.group(1) == "class" else "public"
                continue
            if cls is None:
                continue
            if code == "};":
                cls = None
                continue
            if re.match(r"    (?:class|struct|union|enum)\b[^;]*\{$", code):
                nested += 1  # a nested class's members and access are its own
                continue
            if nested:
                nested -= code == "    };"
                continue
            label = re.match(r"(public|protected|private):$", code)
            if label:
                access = label.group(1)
                continue
            if access != "private" or not re.match(r"    \S", code):
                continue
            body = code.strip()
            if re.match(r"(friend|using|static_assert|template)\b", body):
                continue
            declarator = without_template_arguments(body).split("=", 1)[0]
            name = re.search(r"(~?\b\w+)\s*\(", declarator)
            if name:
                found.append(f"{cls}::{name.group(1)}")
    return found


def kit_steps(source):
    steps = []
    for header in sorted(glob.glob(os.path.join(source, "episode", "kit", "*.hpp"))):
        for step in private_functions(header):
            if step not in steps:
                steps.append(step)
    return steps


def table_rows(table):
    """(case, form, statement, line number): a kit step's row names it Class::name; its statement, when
    the row gives none, takes the step's address."""
    rows = []
    with open(table, encoding="utf-8") as text:
        for number, line in enumerate(text, 1):
            if not line.strip() or line.startswith("#"):
                continue
            parts = line.split(None, 2)
            if len(parts) < 2 or parts[1] not in FORMS:
                sys.exit(f"{table}:{number}: not '<step> <form> [<statement>]': {line.strip()}")
            statement = parts[2].strip() if len(parts) > 2 else f"(void)&cw::{parts[0]}"
            rows.append((parts[0], parts[1], statement, number))
    return rows


def compare(source, table):
    steps = set(kit_steps(source))
    probed = {case for case, _, _, _ in table_rows(table) if "::" in case}
    missing = sorted(steps - probed)
    extra = sorted(probed - steps)
    for step in missing:
        print(f"{step} is one of the kit's own steps (private) and steps.txt has no probe for it")
    for step in extra:
        print(f"steps.txt probes {step}, which is no private step of the kit (public again, or gone)")
    if missing or extra:
        return 1
    print(f"steps.txt probes the kit's {len(steps)} steps")
    return 0


def probe_source(source, form, statements):
    """The probe level of `form` whose hook holds `statements`, one a line; and each one's line."""
    base, constructor, hook = FORMS[form]
    with open(os.path.join(HERE, "ProbeLevel.cpp.in"), encoding="utf-8") as template:
        text = template.read()
    headers = sorted(glob.glob(os.path.join(source, "episode", "kit", "*.hpp")))
    includes = "\n".join(f'#include "episode/kit/{os.path.basename(h)}"' for h in headers)
    text = (text.replace("@FORM@", form).replace("@INCLUDES@", includes).replace("@BASE@", base)
            .replace("@CONSTRUCTOR@", constructor).replace("@HOOK@", hook))
    head, tail = text.split("@STATEMENTS@")
    first = head.count("\n") + 1
    body = "\n".join(f"        {s};" for s in statements)
    return head.rstrip(" ") + body + tail, [first + i for i in range(len(statements))]


def compile_probe(compiler, source, work, name, text):
    os.makedirs(work, exist_ok=True)
    path = os.path.join(work, f"{name}.cpp")
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)
    result = subprocess.run([compiler, "-std=c++20", "-fsyntax-only", f"-I{source}", path],
                            capture_output=True, text=True)
    return path, result


def refused(source, table, compiler, work, form):
    rows = [r for r in table_rows(table) if r[1] == form and "::" in r[0]]
    text, lines = probe_source(source, form, [r[2] for r in rows])
    path, result = compile_probe(compiler, source, work, f"refused-{form}", text)
    errors = {}
    for line in result.stderr.splitlines():
        m = re.match(re.escape(path) + r":(\d+):\d+: error: (.*)", line)
        if m:
            errors.setdefault(int(m.group(1)), []).append(m.group(2))
    failed = 0
    for (step, _, statement, number), at in zip(rows, lines):
        said = errors.get(at, [])
        access = re.compile(r"cw::" + re.escape(step) + r"\b.*is (private|protected) within this context")
        if any(access.search(e) for e in said):
            continue
        failed += 1
        why = "; ".join(said) if said else "it compiles"
        print(f"steps.txt:{number}: a {form} level is not refused {step} for its access ({statement}): {why}")
    if failed:
        return 1
    print(f"a {form} level is refused each of its {len(rows)} probed steps")
    return 0


def compiles(source, table, compiler, work, case):
    rows = [r for r in table_rows(table) if r[0] == case]
    if len(rows) != 1 or not case.startswith("level"):
        print(f"steps.txt has {len(rows)} level operations cases named {case}")
        return 1
    _, form, statement, _ = rows[0]
    text, _ = probe_source(source, form, [statement])
    _, result = compile_probe(compiler, source, work, case, text)
    if result.returncode != 0:
        print(f"the level's own operations do not compile in a {form} level:\n{result.stderr}")
        return 1
    print(f"{case}: a {form} level's own operations compile")
    return 0


def readonly(source, table, compiler, work):
    """Each readOnly row fails where a level makes it: the part it changes is a const view there."""
    failed = 0
    for form in FORMS:
        rows = [r for r in table_rows(table) if r[1] == form and r[0].startswith("readOnly")]
        if not rows:
            continue
        text, lines = probe_source(source, form, [r[2] for r in rows])
        path, result = compile_probe(compiler, source, work, f"readonly-{form}", text)
        refused_at = {int(m.group(1)) for m in re.finditer(re.escape(path) + r":(\d+):\d+: error: .*const",
                                                          result.stderr)}
        for (case, _, statement, number), at in zip(rows, lines):
            if at not in refused_at:
                failed += 1
                print(f"steps.txt:{number}: a {form} level may change what it sees read-only ({statement})")
    if failed:
        return 1
    print("a level is refused each change of a part or an asker that it sees read-only")
    return 0


def main(argv):
    command, args = argv[1], argv[2:]
    if command == "list":
        print("\n".join(kit_steps(args[0])))
        return 0
    if command == "cases":  # the level operations cases, for the build to make a test of each
        print(";".join(r[0] for r in table_rows(args[1]) if r[0].startswith("level")))
        return 0
    return {"compare": compare, "refused": refused, "compiles": compiles, "readonly": readonly}[command](*args)


if __name__ == "__main__":
    sys.exit(main(sys.argv))

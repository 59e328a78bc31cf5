#!/usr/bin/env python3
"""The kit's own steps, out of a level's reach, and their probes (steps.txt); what the kit opens, each a
level's operation (operations.txt).

The kit's steps are the private member functions of the classes in episode/kit/*.hpp, read from the
headers as the compiler reads them (clang's syntax tree). steps.txt holds one probe per step, a level's
hook that refers to it; operations.txt lists every public or protected member function of those classes
(member functions only: no friends, fields, nested classes or using-declarations), what any code can
call on them, a level through its const views only where the function is const:

    list SOURCE_DIR CLANG            each member function of the kit's classes and its access
    compare SOURCE_DIR TABLE CLANG [OPERATIONS]
                                     fails unless the table probes exactly the kit's private steps and
                                     the operations list (default: operations.txt beside the table) holds
                                     exactly the rest: a step made private needs its row, a row whose step
                                     is public again goes, a step made public or protected needs its line
    refused SOURCE_DIR TABLE COMPILER WORK FORM
                                     compiles the rows of one form as one probe level (syntax only) and
                                     fails unless each row's line is refused for its step's access
    compiles SOURCE_DIR TABLE COMPILER WORK CASE
                                     a level's own operations (a case whose name begins with "level")
                                     compile
    readonly SOURCE_DIR TABLE COMPILER WORK
                                     a level's change of a part or an asker through its read-only view
                                     (a case whose name begins with "readOnly") is refused, each row
    forged SOURCE_DIR COMPILER WORK  a level that defines the tests' hand on its parts does not compile
"""
import glob
import json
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


def parsed_declarations(source, clang):
    """The kit's headers as the compiler reads them: clang's syntax tree of one file including each of
    episode/kit/*.hpp, as the JSON objects of the declarations in namespace cw."""
    headers = sorted(glob.glob(os.path.join(source, "episode", "kit", "*.hpp")))
    unit = "".join(f'#include "episode/kit/{os.path.basename(h)}"\n' for h in headers)
    result = subprocess.run([clang, "-x", "c++", "-std=c++20", "-fsyntax-only", f"-I{source}", "-Xclang",
                             "-ast-dump=json", "-Xclang", "-ast-dump-filter=cw::", "-"],
                            input=unit, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"{clang} cannot read the kit's headers:\n{result.stderr}")
    decoder, text, at, found = json.JSONDecoder(), result.stdout, 0, []
    while True:
        while at < len(text) and text[at].isspace():
            at += 1
        if at == len(text):
            return found
        node, at = decoder.raw_decode(text, at)
        found.append(node)


METHODS = ("CXXMethodDecl", "CXXConstructorDecl", "CXXDestructorDecl", "FunctionTemplateDecl")


def kit_members(source, clang):
    """(Class::name, access) of each member function declared in a kit class (episode/kit/*.hpp), in
    the headers' order, overloads once: the members of the kit's top-level classes and class templates,
    not those of classes nested in them (their access is their own)."""
    kit = os.path.join(os.path.abspath(source), "episode", "kit") + os.sep
    where = [None]  # clang names a node's file only where it changes from the node before

    def file_of(node):
        for key in ("loc", "range"):
            loc = node.get(key, {})
            loc = loc.get("begin", {}) if key == "range" else loc
            for place in (loc, loc.get("spellingLoc", {}), loc.get("expansionLoc", {})):
                if "file" in place:
                    where[0] = os.path.abspath(place["file"])
        return where[0]

    members = []

    def walk_class(node):
        access = "private" if node.get("tagUsed") == "class" else "public"
        for inner in node.get("inner", []):
            file_of(inner)
            if inner.get("kind") == "AccessSpecDecl":
                access = inner["access"]
            elif inner.get("kind") in METHODS and not inner.get("isImplicit"):
                name = inner["name"]
                name = name if name.startswith("operator") else name.split("<", 1)[0]  # a template's own
                member = (f"{node['name']}::{name}", inner.get("access", access))
                if member not in members:
                    members.append(member)

    def walk(node):
        in_kit = (file_of(node) or "").startswith(kit)
        kind = node.get("kind")
        if kind == "ClassTemplateDecl":
            for inner in node.get("inner", []):
                file_of(inner)
                if in_kit and inner.get("kind") == "CXXRecordDecl" and inner.get("completeDefinition"):
                    walk_class(inner)
        elif kind == "CXXRecordDecl":
            if in_kit and node.get("completeDefinition"):
                walk_class(node)
        else:
            for inner in node.get("inner", []):
                walk(inner)

    for node in parsed_declarations(source, clang):
        walk(node)
    return members


def kit_steps(source, clang):
    """The kit's own steps: the private member functions of its classes."""
    return [name for name, access in kit_members(source, clang) if access == "private"]


def kit_surface(source, clang):
    """What a class of the kit opens to others: its public and protected member functions."""
    return sorted({name for name, access in kit_members(source, clang) if access != "private"})


def listed(path):
    """The Class::name lines of a list, without blank lines and comments."""
    with open(path, encoding="utf-8") as text:
        return [line.split("#", 1)[0].strip() for line in text if line.split("#", 1)[0].strip()]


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


def compare(source, table, clang, operations=None):
    """The table probes exactly the kit's private steps, and the operations list holds exactly the rest
    of the member functions the kit's classes declare (public or protected): a step made private needs
    its probe, and a public or protected step is open to other code, so it is listed or it is private."""
    operations = operations or os.path.join(os.path.dirname(table), "operations.txt")
    steps = set(kit_steps(source, clang))
    probed = {case for case, _, _, _ in table_rows(table) if "::" in case}
    surface, opened = set(kit_surface(source, clang)), set(listed(operations))
    said = []
    said += [f"{s} is one of the kit's own steps (private) and steps.txt has no probe for it"
             for s in sorted(steps - probed)]
    said += [f"steps.txt probes {s}, which is no private step of the kit (public again, or gone)"
             for s in sorted(probed - steps)]
    said += [f"{s} is public or protected, so code outside the kit can call it, and "
             f"{os.path.basename(operations)} does not list it: list it there, or make it private with its probe"
             for s in sorted(surface - opened)]
    said += [f"{os.path.basename(operations)} lists {s}, which no kit class opens (private now, or gone)"
             for s in sorted(opened - surface)]
    for line in said:
        print(line)
    if said:
        return 1
    print(f"steps.txt probes the kit's {len(steps)} steps; {os.path.basename(operations)} lists the "
          f"{len(surface)} it opens")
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


def forged(source, compiler, work):
    """A level that defines the tests' hand on a level's parts itself, to reach what it sees read-only,
    does not compile: the kit defines the hand whole."""
    text, _ = probe_source(source, "bubble", ["(void)0"])
    text += """
namespace cw {
struct PartsForTests {
    static Scoreboard& scoreboard(LevelKit& kit) { return kit.scoreboardToChange(); }
};
} // namespace cw
"""
    path, result = compile_probe(compiler, source, work, "forged-hand", text)
    if re.search(re.escape(path) + r":\d+:\d+: error: redefinition of .*PartsForTests", result.stderr):
        print("a level that defines the tests' hand itself does not compile")
        return 0
    print(f"a level may define the tests' hand itself: {result.stderr or 'it compiles'}")
    return 1


def main(argv):
    command, args = argv[1], argv[2:]
    if command == "list":  # SOURCE CLANG: each member function of the kit's classes and its access
        print("\n".join(f"{name} {access}" for name, access in kit_members(*args)))
        return 0
    if command == "cases":  # the level operations cases, for the build to make a test of each
        print(";".join(r[0] for r in table_rows(args[1]) if r[0].startswith("level")))
        return 0
    return {"compare": compare, "refused": refused, "compiles": compiles, "readonly": readonly,
            "forged": forged}[command](*args)


if __name__ == "__main__":
    sys.exit(main(sys.argv))

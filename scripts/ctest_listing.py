"""The tests of a ctest preset as ctest lists them, and how ctest starts each: shared by the test runners
that start test programs themselves."""
import json
import os
import subprocess


def listed_tests(preset, selection=()):
    """Each test of the preset (of those the ctest arguments `selection` choose) as ctest's JSON listing
    gives it (name, command, properties)."""
    listing = subprocess.run(["ctest", "--preset", preset, "--show-only=json-v1"] + list(selection),
                             capture_output=True, text=True, check=True)
    return json.loads(listing.stdout).get("tests", [])


def how_ctest_starts(test, environment):
    """The command, working directory and environment (`environment` with the test's own settings) that
    ctest starts the test with."""
    command = test.get("command") or []
    properties = {p["name"]: p["value"] for p in test.get("properties", [])}
    environment = dict(environment)
    for pair in properties.get("ENVIRONMENT", []):
        key, _, value = pair.partition("=")
        environment[key] = value
    directory = properties.get("WORKING_DIRECTORY", os.path.dirname(command[0]) if command else ".")
    return command, directory, environment

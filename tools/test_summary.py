#!/usr/bin/env python3
"""Closing lines of a test run, from ctest's JUnit file: each skipped test
with the last line of its output (its reason), then "N passed, N failed,
N skipped".

ctest's JUnit file says "notrun" both for a test that skipped itself and
for one that could not start (a missing program, a failed fixture); ctest
counts the latter as failed, and so does this summary.

Usage: test_summary.py RESULTS.xml
"""
import sys
import xml.etree.ElementTree as ElementTree


def reason(case):
    """The last line of a test's output that is not GoogleTest's bookkeeping."""
    output = case.findtext("system-out") or ""
    lines = [line.strip() for line in output.splitlines()]
    lines = [line for line in lines if line and not line.startswith("[")]
    if not lines:
        return "(no reason given)"
    last = lines[-1]
    return last[len("skipped:"):].strip() if last.lower().startswith("skipped:") else last


def main(path):
    passed = failed = skipped = 0
    for case in ElementTree.parse(path).getroot().iter("testcase"):
        status = case.get("status")
        skip = case.find("skipped")
        if status == "run":
            passed += 1
        elif status == "disabled":
            skipped += 1
            print(f"skipped {case.get('name')}: disabled")
        elif status == "notrun" and skip is not None and skip.get("message", "").startswith("SKIP_"):
            skipped += 1
            print(f"skipped {case.get('name')}: {reason(case)}")
        else:
            failed += 1
    print(f"{passed} passed, {failed} failed, {skipped} skipped")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__.split("Usage: ")[1])
    main(sys.argv[1])

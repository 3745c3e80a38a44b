#!/usr/bin/env python3
"""Fails when a file of a production folder includes a header of a library
that its own library does not link, directly or through others.

The libraries, their files and their links come from the CMakeLists.txt of
the folders in ONDRAVA_FOLDERS (add_library, add_executable, target_sources,
target_link_libraries). A .cpp belongs to the target that lists it; a header
to the target of the .cpp of its name, or else to the first library its
folder defines (stations/station.hpp to station_core, ui/version.hpp, which
the build generates, to ui).

Usage: check_layers.py [SOURCE_DIR]
"""
import pathlib
import re
import sys

COMMAND = re.compile(r"(\w+)\s*\(([^()]*)\)")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
KEYWORDS = {"STATIC", "SHARED", "OBJECT", "INTERFACE", "PUBLIC", "PRIVATE"}


def commands(cmake_file):
    text = re.sub(r"#[^\n]*", "", cmake_file.read_text())
    for name, arguments in COMMAND.findall(text):
        yield name.lower(), arguments.split()


class Tree:
    def __init__(self, root):
        self.root = root
        folders = next(args[1:] for name, args in commands(root / "CMakeLists.txt")
                       if name == "set" and args[0] == "ONDRAVA_FOLDERS")
        self.folders = [f for f in folders if (root / f / "CMakeLists.txt").exists()]
        self.owner = {}  # "folder/file.cpp" -> target
        self.first = {}  # folder -> its first library
        self.links = {}  # target -> targets it links
        for folder in self.folders:
            for name, args in commands(root / folder / "CMakeLists.txt"):
                if name in ("add_library", "add_executable", "target_sources"):
                    target = args[0]
                    self.links.setdefault(target, set())
                    if name == "add_library":
                        self.first.setdefault(folder, target)
                    for source in args[1:]:
                        if source.endswith(".cpp"):
                            self.owner[f"{folder}/{source}"] = target
                elif name == "target_link_libraries":
                    self.links.setdefault(args[0], set()).update(a for a in args[1:] if a not in KEYWORDS)
        for target in self.links:
            self.links[target] &= set(self.links)  # system libraries do not count

    def target_of(self, path):
        folder = path.split("/", 1)[0]
        stem = path.rsplit(".", 1)[0]
        return self.owner.get(path) or self.owner.get(stem + ".cpp") or self.first[folder]

    def reach(self, target):
        seen, todo = set(), [target]
        while todo:
            for linked in self.links[todo.pop()] - seen:
                seen.add(linked)
                todo.append(linked)
        return seen

    def violations(self):
        for folder in self.folders:
            for file in sorted((self.root / folder).rglob("*")):
                if file.suffix not in (".cpp", ".hpp"):
                    continue
                path = file.relative_to(self.root).as_posix()
                target = self.target_of(path)
                allowed = self.reach(target) | {target}
                text = file.read_text()
                for match in INCLUDE.finditer(text):
                    header = match.group(1)
                    line = text.count("\n", 0, match.start()) + 1
                    if "/" not in header:
                        continue
                    if header.split("/", 1)[0] not in self.folders:
                        yield f"{path}:{line}: includes \"{header}\", which is outside the production folders"
                    elif self.target_of(header) not in allowed:
                        yield (f"{path}:{line}: {target} includes \"{header}\" of {self.target_of(header)}, "
                               f"which it does not link")


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    found = list(Tree(root).violations())
    for violation in found:
        print(violation, file=sys.stderr)
    if found:
        sys.exit(f"{len(found)} includes cross the layers that CMake links")
    print("Layers: every include follows the links of CMake")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Checks that every quoted include of engine/, game/ and app/ goes to its own room or a lower floor,
and that no two rooms include each other. The floors and their rooms are read from the order file
(floors.txt beside this script unless another is named).

While code waits to move, the order file may allow one include at a time ("allow FILE INCLUDE");
an allowance that allows nothing any more is a fault of its own.

usage: check_floors.py [ROOT] [ORDER_FILE]
Prints one line per fault, "file:line: what", and exits 1 when there is any."""

import os
import re
import sys

SOURCE_FOLDERS = ("engine", "game", "app")
SOURCE_SUFFIXES = (".h", ".cpp", ".def")
# Quoted includes name a file from the root, from game/ or from the including file's folder.
INCLUDE_BASES = ("", "game")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def read_order(path):
    """The floor of each room (0 = ground) and the allowed includes, as (file, include text)."""
    floors, allowed = {}, set()
    with open(path, encoding="utf-8") as order:
        for number, line in enumerate(order, 1):
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            if words[0] == "allow":
                if len(words) != 3:
                    sys.exit(f"{path}:{number}: an allowed include is 'allow FILE INCLUDE'")
                allowed.add((words[1], words[2]))
                continue
            floor = len(set(floors.values()))
            for room in words:
                floors[room.rstrip("/")] = floor
    return floors, allowed


def room_of(path, floors):
    """The longest room that holds the file, or None."""
    folder = os.path.dirname(path)
    while folder and folder not in floors:
        folder = os.path.dirname(folder)
    return folder or None


def resolve(root, source, text):
    for base in INCLUDE_BASES + (os.path.dirname(source),):
        candidate = os.path.normpath(os.path.join(base, text))
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def sources(root):
    for folder in SOURCE_FOLDERS:
        for parent, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(parent, name), root)


def check(root, order_path):
    floors, allowed = read_order(order_path)
    shown = os.path.relpath(order_path, root)
    faults, used = [], set()
    # (from room, to room) -> where the first such include is
    first = {}
    for source in sorted(sources(root)):
        room = room_of(source, floors)
        if room is None:
            faults.append(f"{source}:1: lies in no room of {shown}")
            continue
        with open(os.path.join(root, source), encoding="utf-8", errors="replace") as text:
            lines = list(text)
        for number, line in enumerate(lines, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = resolve(root, source, match.group(1))
            target_room = target and room_of(target, floors)
            if target_room is None or target_room == room:
                continue
            if (source, match.group(1)) in allowed:
                used.add((source, match.group(1)))
                continue
            where = f"{source}:{number}"
            if floors[target_room] > floors[room]:
                faults.append(f"{where}: {room} includes {target_room}, a floor above it")
            elif floors[target_room] == floors[room]:
                first.setdefault((room, target_room), where)
    for (room, other), where in sorted(first.items()):
        back = first.get((other, room))
        if back and room < other:
            faults.append(f"{where}: {room} and {other} include each other (and {back})")
    for source, text in sorted(allowed - used):
        faults.append(f"{shown}: 'allow {source} {text}' allows nothing any more; remove it")
    return faults


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    order = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(__file__), "floors.txt")
    faults = check(root, order)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

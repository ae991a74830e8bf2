#!/usr/bin/env python3
"""Fails the build when a game file includes a higher game layer, or a runtime file the game.

Usage: check_layers.py TABLE LAYER STAMP
       check_layers.py --runtime STAMP FILE...   (the runtime includes nothing of the game)

TABLE is written by game/CMakeLists.txt at configure time, one record a line:
  root DIR                      the game folder
  layer INDEX NAME              the layers, lowest first
  file PATH NAME                every game source (PATH relative to game/) and its layer
Every file of LAYER is read; STAMP is touched when all is well, so the check reruns only when a
file of the layer changes.
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def check_runtime(stamp, files):
    errors = []
    for path in files:
        text = pathlib.Path(path).read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            match = INCLUDE.match(line)
            if match and not match.group(1).startswith("engine/"):
                errors.append(f'{path}:{number}: error: #include "{match.group(1)}": the runtime '
                              'includes only the runtime ("engine/...")')
    if errors:
        print("\n".join(errors), file=sys.stderr)
        return 1
    pathlib.Path(stamp).touch()
    return 0


def main():
    if sys.argv[1] == "--runtime":
        return check_runtime(sys.argv[2], sys.argv[3:])
    table_path, layer, stamp = sys.argv[1:4]
    rank, layer_of = {}, {}
    game_dir = None
    for line in pathlib.Path(table_path).read_text().splitlines():
        kind, *rest = line.split(" ")
        if kind == "root":
            game_dir = pathlib.Path(rest[0])
        elif kind == "layer":
            rank[rest[1]] = int(rest[0])
        elif kind == "file":
            layer_of[rest[0]] = rest[1]

    errors = []
    for path, own in sorted(layer_of.items()):
        if own != layer:
            continue
        text = (game_dir / path).read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(1)
            where = f"game/{path}:{number}"
            if target.startswith("engine/"):
                continue
            if not target.startswith("game/"):
                errors.append(f'{where}: error: #include "{target}": game code includes from the '
                              'source root ("engine/..." or "game/..."), so its layer is known')
                continue
            relative = target[len("game/"):]
            if relative not in layer_of:
                errors.append(f'{where}: error: #include "{target}" names no game source')
                continue
            theirs = layer_of[relative]
            if rank[theirs] <= rank[own]:
                continue
            errors.append(f'{where}: error: #include "{target}": the {own} layer may not include '
                          f'the higher {theirs} layer (layers, lowest first: '
                          f'{", ".join(sorted(rank, key=rank.get))}; see game/CMakeLists.txt)')
    if errors:
        print("\n".join(errors), file=sys.stderr)
        return 1
    pathlib.Path(stamp).touch()
    return 0


if __name__ == "__main__":
    sys.exit(main())

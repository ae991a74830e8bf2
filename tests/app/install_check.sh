#!/usr/bin/env bash
# `cmake --install` of a build into a fresh prefix yields the program, a .desktop file that
# desktop-file-validate accepts, the icons at 64, 128 and 256 pixels and the man page.
#   install_check.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1
build=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "install check: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >/dev/null
[ -x "$prefix/bin/dashblade" ] || fail "no program in $prefix/bin"
"$prefix/bin/dashblade" --help >/dev/null || fail "the installed program does not start"
desktop=$prefix/share/applications/dashblade.desktop
[ -f "$desktop" ] || fail "no .desktop file"
command -v desktop-file-validate >/dev/null || fail "desktop-file-validate missing (Debian package desktop-file-utils)"
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses $desktop"
grep -qx 'Icon=dashblade' "$desktop" || fail "the .desktop file names another icon"
for size in 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/dashblade.png
  [ -f "$icon" ] || fail "no ${size}px icon"
  # A PNG of exactly that size, with an alpha channel (colour type 6).
  python3 - "$icon" "$size" <<'PY' || fail "$icon is not a ${size}x${size} RGBA PNG"
import struct, sys
data = open(sys.argv[1], 'rb').read(26)
size = int(sys.argv[2])
ok = data[:8] == b'\x89PNG\r\n\x1a\n' and data[12:16] == b'IHDR'
ok = ok and struct.unpack('>II', data[16:24]) == (size, size) and data[25] == 6
sys.exit(0 if ok else 1)
PY
done
[ -f "$prefix/share/man/man6/dashblade.6" ] || fail "no man page"
echo "install check: program, .desktop file, icons and man page in place"

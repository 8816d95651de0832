#!/bin/sh
# Builds the package from the build's install, checks the name and the
# dependencies CPack gave it, and unpacks it into an empty folder.
#   package-built.sh CPackConfig.cmake PACKAGE.deb UNPACKED-FOLDER
set -eu
config=$1 package=$2 unpacked=$3

rm -rf "$(dirname "$package")" "$unpacked"
cpack --config "$config" -G DEB -B "$(dirname "$package")" >/dev/null
test -f "$package" || { echo "no $package" >&2; exit 1; }

fail=0
field() { dpkg-deb --field "$package" "$1"; }
# Read from the libraries the program and its export link, not written by
# hand: Qt, FreeType, fontconfig and FFmpeg's.
for library in libqt6widgets6 libfreetype6 libfontconfig1 libavformat59 libavcodec59; do
  case ", $(field Depends)" in
    *", $library "* | *", $library,"*) ;;
    *) echo "Depends lacks $library: $(field Depends)" >&2; fail=1 ;;
  esac
done
case "$(field Recommends)" in
  *fonts-wine*) ;;
  *) echo "Recommends lacks fonts-wine: $(field Recommends)" >&2; fail=1 ;;
esac

mkdir -p "$unpacked"
dpkg-deb -x "$package" "$unpacked"
exit $fail

#!/bin/sh
# The program unpacked from the package, away from the build: it tells its
# version and exports a video with what the package holds alone.
#   unpacked-program.sh UNPACKED-FOLDER VERSION
set -eu
unpacked=$(realpath "$1") version=$2
program=$unpacked/usr/bin/stukniecia
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

said=$("$program" --version)
if [ "$said" != "stukniecia $version" ]; then
  echo "--version said \"$said\", not \"stukniecia $version\"" >&2
  exit 1
fi

env -u DISPLAY -u WAYLAND_DISPLAY "$program" --guests 5 --seed 1 --video run.mp4 --quiet
# An MP4 begins with its ftyp box.
if [ "$(dd if=run.mp4 bs=1 skip=4 count=4 2>/dev/null)" != ftyp ]; then
  echo "run.mp4 is not an MP4 file" >&2
  exit 1
fi

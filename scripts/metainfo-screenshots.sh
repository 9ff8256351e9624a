#!/usr/bin/env bash
# Makes the screenshots the AppStream metainfo names, for publishing on the vendor's
# site under roadquiz2015/screenshots/: runs the screenshot tool of a finished build and
# keeps the pictures the metainfo links to.
#
#   bash scripts/metainfo-screenshots.sh [output folder]   (default build/metainfo-screenshots)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${RQ_BUILD_DIR:-$ROOT/build}"
OUT="${1:-$BUILD/metainfo-screenshots}"
METAINFO="$ROOT/desktop/com.velmora.Roadquiz2015.metainfo.xml.in"

ALL="$(mktemp -d)"
trap 'rm -rf "$ALL"' EXIT
QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1 \
  "$BUILD/tools/screenshots/rq_screenshots" "$ALL" en pl de >/dev/null
mkdir -p "$OUT"
missing=0
for name in $(sed -n 's|.*<image[^>]*>.*/screenshots/\([^<]*\)</image>.*|\1|p' "$METAINFO"); do
  if [ -f "$ALL/$name" ]; then
    cp "$ALL/$name" "$OUT/$name"
  else
    echo "The screenshot tool made no $name" >&2
    missing=1
  fi
done
exit "$missing"

#!/usr/bin/env bash
# Installs the build folder $1 into a temporary prefix and validates the desktop entry and the
# AppStream metainfo there, as a software centre reads them. $2 is the project version and $3 the
# source folder.
set -euo pipefail
build=$1
version=$2
source=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$work/usr" >/dev/null # every component but the debug files, as a user installs
desktop="$work/usr/share/applications/org.quorvane.Quorvane.desktop"
metainfo="$work/usr/share/metainfo/org.quorvane.Quorvane.metainfo.xml"
[ -f "$desktop" ] || fail "no installed desktop entry"
[ -f "$metainfo" ] || fail "no installed metainfo"

# desktop-file-validate exits 0 on hints; anything it prints beyond hints is a fault.
# desktop-file-validate before 0.27 does not know the keys that desktop entry format 1.5 added.
report=$(desktop-file-validate "$desktop" 2>&1) || true
if dpkg --compare-versions "$(dpkg-query -W -f='${Version}' desktop-file-utils 2>/dev/null || echo 0.27)" lt 0.27; then
  report=$(grep -v 'key "SingleMainWindow" in group "Desktop Entry", but keys extending' <<<"$report" || true)
fi
if grep -v ': hint: ' <<<"$report" | grep -q .; then fail "desktop-file-validate: $report"; fi

appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli validate"

# What the validators cannot know: the entry launches an installed program, the icon is installed,
# the newest release is this version, and each screenshot is a picture in the source tree.
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$work/usr/bin/$exec_name" ] || fail "Exec=$exec_name is not an installed program"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$work/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "Icon=$icon is not installed"
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "the newest <release> is $newest, the project is $version"
grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "no MIT project_license"
grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "no content rating"
# No placeholder addresses: a homepage, bug tracker or screenshot is named only where it exists.
if grep -n 'example\.\(org\|com\|net\)' "$metainfo" "$desktop"; then fail "placeholder addresses"; fi
grep -q '^SingleMainWindow=true$' "$desktop" || fail "the entry does not say it has a single main window"
shots=$(grep -o '<image[^>]*>[^<]*</image>' "$metainfo" | sed 's/<[^>]*>//g' || true)
[ -z "$shots" ] || while read -r url; do
  file="$source/dist/screenshots/$(basename "$url")"
  [ -f "$file" ] || fail "screenshot $url has no picture $file"
  kind=$(file "$file")
  grep -q 'PNG image data' <<<"$kind" || fail "$file is not a PNG"
done <<<"$shots"
echo "desktop entry and metainfo valid"

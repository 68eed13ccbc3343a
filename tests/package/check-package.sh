#!/usr/bin/env bash
# Builds the Debian packages from the build folder given as $1 into a temporary folder and checks
# them: control data and dependencies, contents, the extracted tree run in place, the split debug
# symbols, and lintian.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The packages land in ./package of the folder cpack runs in. The time stamps are the last commit's,
# as scripts/package sets them.
SOURCE_DATE_EPOCH=$(git -C "$(dirname "$0")" log -1 --format=%ct 2>/dev/null || date -u -d 2026-12-18 +%s)
export SOURCE_DATE_EPOCH
make_packages() { # folder
  mkdir -p "$1"
  if ! (cd "$1" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$1/out") >"$1/cpack.log" 2>&1; then
    cat "$1/cpack.log"
    fail "cpack"
  fi
}
make_packages "$work"
arch=$(dpkg --print-architecture)
deb=$(ls "$work"/package/quorvane_*_"$arch".deb)
data=$(ls "$work"/package/quorvane-data_*_all.deb)
dbgsym=$(ls "$work"/package/quorvane-dbgsym_*_"$arch".deb)

# Reproducible: packing the same build again, later and elsewhere, gives the same bytes.
sleep 1
make_packages "$work/again"
for package in "$deb" "$data" "$dbgsym"; do
  cmp "$package" "$work/again/package/$(basename "$package")" || fail "$(basename "$package") differs when packed again"
done

# Control data: run-time libraries only, found by dpkg-shlibdeps.
info=$(dpkg-deb --info "$deb")
echo "$info"
for field in "Package: quorvane" "Version: 1.2.0" "Architecture: $arch" "Section: science" \
             "Maintainer: The Quorvane developers <"; do
  grep -q "^ $field" <<<"$info" || fail "control lacks '$field'"
done
depends=$(sed -n 's/^ Depends: //p' <<<"$info")
names=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6svg6 quorvane-data; do
  grep -qxF "$lib" <<<"$names" || fail "Depends lacks $lib: $depends"
done
# The single-instance socket is plain POSIX; QtNetwork would only cost start-up time.
if grep -qxF libqt6network6 <<<"$names"; then fail "Depends names libqt6network6: $depends"; fi
if grep -q -- '-dev$' <<<"$names"; then fail "Depends names a -dev package: $depends"; fi
# Qt's private interface is used (the zoom): the package holds only for the Qt it was built with.
grep -q 'qt6-base-abi (= [0-9.]*)' <<<"$depends" || fail "Depends does not pin qt6-base-abi: $depends"
grep -q '^ Description: pocket clinical calculator$' <<<"$info" || fail "no synopsis"
grep -q '^  quorvane-cli drives' <<<"$info" || fail "no extended description"

grep -q "^ Depends: quorvane-data (= 1.2.0)" <<<"$depends" || grep -q "quorvane-data (= 1.2.0)" <<<"$depends" ||
  fail "quorvane does not depend on this quorvane-data: $depends"
datainfo=$(dpkg-deb --info "$data")
for field in "Package: quorvane-data" "Version: 1.2.0" "Architecture: all"; do
  grep -q "^ $field" <<<"$datainfo" || fail "quorvane-data's control lacks '$field'"
done
if grep -q "^ Depends:" <<<"$datainfo"; then fail "quorvane-data depends on something: $datainfo"; fi

# Contents: the programs, desktop integration and completions in quorvane; the device tree and the
# icons in quorvane-data; the Debian documents in both.
contents=$(dpkg-deb --contents "$deb")
datacontents=$(dpkg-deb --contents "$data")
for path in usr/bin/quorvane usr/bin/quorvane-cli usr/libexec/quorvane-cli-forms \
            usr/share/applications/org.quorvane.Quorvane.desktop \
            usr/share/metainfo/org.quorvane.Quorvane.metainfo.xml \
            usr/share/bash-completion/completions/quorvane-cli \
            usr/share/zsh/vendor-completions/_quorvane-cli \
            usr/share/fish/vendor_completions.d/quorvane-cli.fish \
            usr/share/doc/quorvane/copyright usr/share/doc/quorvane/changelog.gz; do
  grep -qF " ./$path" <<<"$contents" || fail "quorvane lacks /$path"
done
for path in usr/share/icons/hicolor/scalable/apps/org.quorvane.Quorvane.svg \
            usr/share/icons/hicolor/48x48/apps/org.quorvane.Quorvane.png \
            "usr/share/quorvane/device/Program Files/Quorvane/Default.vmi" \
            "usr/share/quorvane/device/Program Files/Quorvane/Default.vmb" \
            "usr/share/quorvane/device/Program Files/Quorvane/Body Mass Index/Body Mass Index.htm" \
            usr/share/lintian/overrides/quorvane-data \
            usr/share/doc/quorvane-data/copyright usr/share/doc/quorvane-data/changelog.gz; do
  grep -qF " ./$path" <<<"$datacontents" || fail "quorvane-data lacks /$path"
done
if grep -q ' \./usr/share/quorvane/\| \./usr/share/icons/' <<<"$contents"; then fail "data in the program's package"; fi
if grep -q ' \./usr/bin/\| \./usr/lib/\| \./usr/libexec/' <<<"$datacontents"; then fail "programs in quorvane-data"; fi
for program in bin/quorvane bin/quorvane-cli libexec/quorvane-cli-forms; do
  grep -Eq "^-rwxr-xr-x root/root .* \./usr/$program$" <<<"$contents" ||
    fail "/usr/$program is not an executable owned by root"
done
if grep -v ' root/root ' <<<"$contents"; then fail "entries not owned by root"; fi
if grep -q '/usr/lib/debug' <<<"$contents"; then fail "debug files in the main package"; fi

# The extracted tree runs where it lands: nothing points back at the build or at /usr.
root="$work/root"
dpkg-deb -x "$deb" "$root"
dpkg-deb -x "$data" "$root"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
# quorvane-cli needs QtCore alone; the form commands run the forms program from libexec.
needed=$(readelf -d -W "$root/usr/bin/quorvane-cli" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p')
if grep -q 'libQt6Gui\|libQt6Widgets' <<<"$needed"; then fail "quorvane-cli needs a GUI library: $needed"; fi
out=$("$root/usr/bin/quorvane-cli" calc 0 1010=70 1012=175)
grep -q '"1110":"22.9"' <<<"$out" || fail "extracted quorvane-cli calc printed $out"
out=$("$root/usr/bin/quorvane-cli" skin info "$root/usr/share/quorvane/device/Program Files/Quorvane/Default.vmi")
grep -q '"id":135' <<<"$out" || fail "extracted skin info printed $out"
# As a user meets them: the versions, a command's help, and the man page's examples, from the package.
for program in quorvane quorvane-cli; do
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/$program" --version) ||
    fail "$program --version failed"
  [ "$out" = "$program 1.2.0" ] || fail "$program --version printed '$out'"
done
# Output is read whole before grep: under pipefail, grep -q ending early would fail the writer.
help=$("$root/usr/bin/quorvane-cli" calc --help)
grep -q '^Usage: quorvane-cli calc' <<<"$help" || fail "quorvane-cli calc --help"
bash "$(dirname "$0")/run-man-examples.sh" "$root/usr/share/man/man1/quorvane-cli.1.gz" "$root/usr/bin"

# Stripped programs whose debug link and build id lead to the debug symbols package.
dpkg-deb -x "$dbgsym" "$work/dbg"
grep -q "^ Depends: quorvane (= 1.2.0)" <<<"$(dpkg-deb --info "$dbgsym")" || fail "dbgsym does not depend on quorvane"
for program in bin/quorvane bin/quorvane-cli libexec/quorvane-cli-forms; do
  sections=$(readelf -S -W "$root/usr/$program")
  if grep -q '\.debug_info' <<<"$sections"; then fail "$program is not stripped"; fi
  if grep -q ' \.symtab' <<<"$sections"; then fail "$program keeps its symbol table"; fi
  grep -q '\.gnu_debuglink' <<<"$sections" || fail "$program has no debug link"
  # Hardened as dpkg-buildflags would build it: stack protector, fortified calls, full RELRO.
  symbols=$(readelf --dyn-syms -W "$root/usr/$program")
  grep -q ' __stack_chk_fail' <<<"$symbols" || fail "$program is built without the stack protector"
  grep -Eq ' __[a-z]+_chk(@| )' <<<"$symbols" || fail "$program calls no fortified function (_FORTIFY_SOURCE)"
  dynamic=$(readelf -d -W "$root/usr/$program")
  grep -q 'BIND_NOW' <<<"$dynamic" || fail "$program is not linked with -z now"
  id=$(readelf -n "$root/usr/$program" | sed -n 's/.*Build ID: \([0-9a-f]*\).*/\1/p')
  [ -n "$id" ] || fail "$program has no build id"
  debug="$work/dbg/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug"
  [ -f "$debug" ] || fail "no debug file for $program (build id $id)"
  debugSections=$(readelf -S -W "$debug" 2>/dev/null || true)
  grep -q '\.debug_info' <<<"$debugSections" || fail "$debug holds no debug information"
done

# lintian, pedantic: anything it reports fails the test, but for what the overrides explain.
for package in "$deb" "$data" "$dbgsym"; do
  report=$(lintian --pedantic --display-info --display-experimental --tag-display-limit 0 "$package" 2>&1 |
           grep -v '^running with root privileges') || true
  if [ -n "$report" ]; then fail "lintian on $(basename "$package"): $report"; fi
done
echo "package checks passed: $(basename "$deb") $(basename "$data") $(basename "$dbgsym")"

#!/bin/sh
# End to end on an installed copy: `cmake --install` into a scratch prefix puts the program and
# the sample tool in bin/, the screen library in share/tallyholm/, the gzipped manual pages in
# share/man/man1/ and the licence as a Debian copyright file in share/doc/tallyholm/; the
# installed program chooses its data directory by the rule of --help, names it on the title
# screen, finds its library in share/tallyholm, and without it says at the exit where it
# looked. Where lintian is installed, the Debian package `cpack` makes passes it without an
# error or a warning. Usage: install_e2e.sh BUILD_DIR
set -u

build=$1
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed: skipped"; exit 77; }

dir=$(mktemp -d)
. "$(dirname "$0")/lib.sh"
prefix=$dir/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
for file in bin/tallyholm bin/tallyholm_mksample share/tallyholm/tlh.hlp \
    share/man/man1/tallyholm.1.gz share/man/man1/tallyholm_mksample.1.gz \
    share/doc/tallyholm/copyright share/doc/tallyholm/changelog.Debian.gz \
    lib/systemd/user/tallyholm-serve.service; do
    [ -f "$prefix/$file" ] || fail "not installed: $file"
done
[ ! -e "$prefix/bin/tlh.hlp" ] || fail "the screen library is still installed beside the program"
for page in tallyholm tallyholm_mksample; do
    gzip -dc "$prefix/share/man/man1/$page.1.gz" | grep -q "^\.TH $(echo $page | tr a-z A-Z) 1 " ||
        fail "$page.1.gz is not its manual page"
done

# The copyright file: the machine-readable format, and the licence of LICENSE word for word.
copyright=$prefix/share/doc/tallyholm/copyright
head -1 "$copyright" |
    grep -qxF "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
    fail "the copyright file is not in the machine-readable format"
grep -qxF "Copyright: 2026 The Tallyholm developers" "$copyright" || fail "no copyright holder"
grep -qxF "Copyright (c) 2026 The Tallyholm developers" "$source_dir/LICENSE" ||
    fail "LICENSE names another holder"
awk '/^License: Expat$/ { n++; next } n == 2' "$copyright" | sed 's/^ \.$//; s/^ //' \
    >"$dir/licence"
sed -n '/^Permission is hereby granted/,$p' "$source_dir/LICENSE" >"$dir/licence.source"
cmp -s "$dir/licence" "$dir/licence.source" ||
    fail "the copyright file's licence differs from LICENSE:" \
        "$(diff "$dir/licence.source" "$dir/licence")"

# The data directory, by --help: the option over the variable over a database here; a database
# here over the data home; the data home made on first use; one that cannot be made.
in_use() {
    expected=$1
    options=$2
    shift 2
    shown=$(cd "$dir/here" && env HOME=/nowhere "$@" "$prefix/bin/tallyholm" $options --help |
        sed -n 's/^Data directory in use: //p')
    [ "$shown" = "$expected" ] ||
        fail "$options $*: the data directory is '$shown', not '$expected'"
}
mkdir "$dir/here" "$dir/named"
: >"$dir/here/golfer.LST"
in_use "$dir/option" "--data-dir $dir/option" TALLYHOLM_DATA="$dir/named"
in_use "$dir/named" "" TALLYHOLM_DATA="$dir/named"
in_use "$dir/here" "" XDG_DATA_HOME="$dir/xdg"
rm "$dir/here/golfer.LST"
in_use "$dir/xdg/tallyholm" "" XDG_DATA_HOME="$dir/xdg"
in_use "~/.local/share/tallyholm" "" XDG_DATA_HOME=
[ ! -e "$dir/xdg" ] || fail "--help made the data directory"
(cd "$dir/here" && XDG_DATA_HOME=$dir/xdg "$prefix/bin/tallyholm" export --only golfers \
    >/dev/null) || fail "export in the data home failed"
[ "$(stat -c %a "$dir/xdg/tallyholm")" = 700 ] || fail "the data home was not made for its owner"
: >"$dir/file"
(cd "$dir/here" && XDG_DATA_HOME=$dir/file "$prefix/bin/tallyholm" export --only golfers \
    >/dev/null 2>"$dir/unmade.err")
[ $? -eq 1 ] || fail "a data home that cannot be made did not end with status 1"
[ "$(cat "$dir/unmade.err")" = \
    "tallyholm: data directory $dir/file/tallyholm cannot be made: Not a directory" ] ||
    fail "a data home that cannot be made: $(cat "$dir/unmade.err")"

# The installed program shows its title and help from share/tallyholm, started where no
# database is: its data directory is the data home under HOME, made, and named on the title.
mkdir "$dir/golf"
printf '%s\n' 'cd "$1" && env -u XDG_DATA_HOME HOME="$4" LANG=C.UTF-8 "$2" 2>"$3"' \
    'echo "tallyholm exit $?"' 'sleep 600' >"$dir/run.sh"
run_installed() {
    tmx new-session -d -s e2e -x 80 -y 25 \
        "sh $dir/run.sh $dir/golf $prefix/bin/tallyholm $dir/err $dir/home" ||
        fail "tmux would not start"
}
mkdir "$dir/home"
run_installed
wait_for "Press any key"
wait_for "Your files:  ~/\.local/share/tallyholm +║"
keys Enter
wait_for "F1=Help"
keys F1 Enter
wait_for "About Using TLH"
keys Enter
esc  # the topic list; the Golfer menu opens after it
wait_for "Add a New Golfer"
esc
quit_tallyholm
end_session
[ -f "$dir/home/.local/share/tallyholm/Select.dft" ] || fail "no Select.dft in the data home"
[ -z "$(ls -A "$dir/golf")" ] || fail "files in the directory started in: $(ls -A "$dir/golf")"

# Without the library: the message, then at the exit the places it was looked for.
rm "$prefix/share/tallyholm/tlh.hlp"
run_installed
wait_for "TLH.HLP file corrupt or missing - Press Any Key"
keys Enter
sleep 0.3  # the title screen, without its image, flushes the keys typed before it
keys Enter
wait_for "F1=Help"
quit_tallyholm
end_session
places="$dir/home/.local/share/tallyholm/tlh.hlp, $prefix/share/tallyholm/tlh.hlp"
places="$places, $prefix/bin/tlh.hlp"
grep -qxF "tallyholm: TLH.HLP file corrupt or missing; looked for it as $places" "$dir/err" ||
    fail "the exit said: $(cat "$dir/err")"

# The Debian package: lintian finds no error and no warning, and the package holds the same
# copyright file.
if ! command -v lintian >/dev/null 2>&1 || ! command -v dpkg-shlibdeps >/dev/null 2>&1; then
    echo "lintian or dpkg-dev is not installed: the package is not checked"
    echo "install end to end: passed"
    exit 0
fi
cpack --config "$build/CPackConfig.cmake" -B "$dir/package" >"$dir/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$dir/cpack.log")"
deb=$(ls "$dir"/package/tallyholm_*.deb)
lintian --fail-on error,warning "$deb" >"$dir/lintian.log" 2>&1 ||
    fail "lintian: $(grep -E '^[EW]: ' "$dir/lintian.log" || cat "$dir/lintian.log")"
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/tallyholm/copyright |
    cmp -s - "$copyright" || fail "the package's copyright file differs from the installed one"
echo "install end to end: passed"

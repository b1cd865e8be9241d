#!/bin/sh
# Builds the Debian package as a packager does and checks what it holds, without installing it:
#
#   check_package.sh SOURCE_FOLDER PACKAGE_BUILD_FOLDER BUILD_TYPE
#
# A build folder of its own is configured with the package preset (the system layout under the
# prefix /usr, no tests), with the build type of the build that runs the check so that the
# compiler cache serves what that build compiled, and the programs are built there; cpack writes the package into a temporary
# folder, which is removed at the end. The check: the program folder /usr/lib/zorvadi with
# bin/ and Resources/, /usr/bin/zorvadi, /usr/bin/tallibox and /usr/bin/tallibox-board as relative
# links into it, the menu entries, the icons and the AppStream data of the program and of the class
# board (validated), and Depends that pull in Qt;
# the licence: the Debian copyright file (machine-readable, GPL-3.0-or-later for every file)
# and the AppStream data's; and that each menu entry is named after its application id, which
# the packaged program gives its window (seen under Wayland where a compositor can start).
set -u
src=$1
build=$2
build_type=$3

for tool in cmake cpack dpkg-deb desktop-file-validate appstreamcli python3; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
        exit 0
    fi
done
# The copyright file's reader comes with Debian's own Python (python3-debian).
if ! /usr/bin/python3 -c 'import debian.copyright' 2>/dev/null; then
    echo "SKIP: python3-debian is not installed (scripts/install-deps.sh installs it)"
    exit 0
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

echo "Configuring and building the programs for the package in $build"
if ! (cd "$src" && cmake --preset package -B "$build" -DCMAKE_BUILD_TYPE="$build_type" \
        -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON) >"$out/configure.log" 2>&1; then
    cat "$out/configure.log"
    echo "FAIL: cannot configure the package build"
    exit 1
fi
if ! cmake --build "$build" --target zorvadi tallibox tallibox-board zorvadi_resources >"$out/build.log" 2>&1; then
    tail -40 "$out/build.log"
    echo "FAIL: cannot build the programs for the package"
    exit 1
fi
if ! (cd "$build" && cpack -G DEB -B "$out") >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log"
    echo "FAIL: cpack -G DEB"
    exit 1
fi
deb=$(ls "$out"/zorvadi_*.deb 2>/dev/null | head -1)
if [ -z "$deb" ]; then
    echo "FAIL: cpack made no zorvadi_*.deb"
    exit 1
fi
echo "Package: $(basename "$deb")"

dpkg-deb -c "$deb" | awk '{ line = $1; for (i = 6; i <= NF; ++i) line = line " " $i; print line }' \
    >"$out/contents"
has() {
    # has TYPE-AND-MODE PATH [-> TARGET]
    grep -qxF -- "$*" "$out/contents" || fail "the package lacks: $*"
}
has lrwxrwxrwx ./usr/bin/zorvadi -\> ../lib/zorvadi/bin/zorvadi
has lrwxrwxrwx ./usr/bin/tallibox -\> ../lib/zorvadi/bin/tallibox
has -rwxr-xr-x ./usr/lib/zorvadi/bin/zorvadi
has -rwxr-xr-x ./usr/lib/zorvadi/bin/tallibox
has lrwxrwxrwx ./usr/bin/tallibox-board -\> ../lib/zorvadi/bin/tallibox-board
has -rwxr-xr-x ./usr/lib/zorvadi/bin/tallibox-board
# The modules the program loads from its own folder when first needed.
for module in audio print report; do
    has -rw-r--r-- "./usr/lib/zorvadi/bin/libzorvadi_$module.so"
done
for picture in zorvadi_logo_vert KestroCompNamPict pAwardStarPrint pSideBars pResultsBanner pResultsGraphic; do
    has -rw-r--r-- "./usr/lib/zorvadi/Resources/$picture.bmp"
    has -rw-r--r-- "./usr/lib/zorvadi/Resources/$picture@2x.bmp"
done
for sound in beepSnd SelectCongaHi SelectCongaLow chime continueSnd CorrectSnd WrongAnswerSnd; do
    has -rw-r--r-- "./usr/lib/zorvadi/Resources/$sound.wav"
done
for text in ReadMeFirstMac0 ReadMeFirstMac1 ReadMeFirstMac2 ReadMeFirstMac3 ReadMeFirstMac4 ReadMeFirst6 \
            ReadMeFirst7 ReadMeFirstMac8; do
    has -rw-r--r-- "./usr/lib/zorvadi/Resources/$text.txt"
done
has -rw-r--r-- ./usr/share/applications/org.example.zorvadi.desktop
has -rw-r--r-- ./usr/share/metainfo/org.example.zorvadi.metainfo.xml
has -rw-r--r-- ./usr/share/icons/hicolor/256x256/apps/zorvadi.png
has -rw-r--r-- ./usr/share/applications/org.example.zorvadi.board.desktop
has -rw-r--r-- ./usr/share/metainfo/org.example.zorvadi.board.metainfo.xml
has -rw-r--r-- ./usr/share/icons/hicolor/256x256/apps/tallibox-board.png
has -rw-r--r-- ./usr/lib/zorvadi/Resources/tallibox-board.png
has -rw-r--r-- ./usr/share/doc/zorvadi/copyright
# Everything lies under /usr, and no teacher's key file is shipped.
if grep -v ' ./usr/' "$out/contents" | grep -vqx 'drwxr-xr-x ./usr/'; then
    fail "files outside /usr: $(grep -v ' ./usr/' "$out/contents" | tr '\n' ' ')"
fi
if grep -q TalliboxKeyFile "$out/contents"; then
    fail "the package ships a key file"
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = zorvadi ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = 3.3 ] || fail "Version is '$(field Version)'"
[ "$(field Section)" = education ] || fail "Section is '$(field Section)'"
depends=$(field Depends)
for dependency in libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 libqt6printsupport6 qt6-qpa-plugins \
                  fonts-dejavu-core libqt6sql6-sqlite libqt6sql6 libqt6charts6; do
    case ", $depends," in
        *", $dependency "* | *", $dependency,"*) ;;
        *) fail "Depends lacks $dependency: $depends" ;;
    esac
done

# The menu entry, the AppStream data and the icon, as installed.
mkdir "$out/root"
dpkg-deb -x "$deb" "$out/root"
desktop="$out/root/usr/share/applications/org.example.zorvadi.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the menu entry"
grep -qx 'Exec=zorvadi' "$desktop" || fail "the menu entry does not start /usr/bin/zorvadi"
grep -qx 'Icon=zorvadi' "$desktop" || fail "the menu entry does not name the icon zorvadi"
appstreamcli validate --no-net "$out/root/usr/share/metainfo/org.example.zorvadi.metainfo.xml" ||
    fail "appstreamcli refuses the AppStream data"
board_desktop="$out/root/usr/share/applications/org.example.zorvadi.board.desktop"
desktop-file-validate "$board_desktop" || fail "desktop-file-validate refuses the class board's menu entry"
grep -qx 'Exec=tallibox-board' "$board_desktop" || fail "the board's menu entry does not start /usr/bin/tallibox-board"
grep -qx 'Icon=tallibox-board' "$board_desktop" || fail "the board's menu entry does not name the icon tallibox-board"
grep -qx 'Name=Tallibox Class Board' "$board_desktop" || fail "the board's menu entry is not named Tallibox Class Board"
grep -q '^Categories=Education;' "$board_desktop" || fail "the board's menu entry is not under Education"
appstreamcli validate --no-net "$out/root/usr/share/metainfo/org.example.zorvadi.board.metainfo.xml" ||
    fail "appstreamcli refuses the class board's AppStream data"
for icon in zorvadi tallibox-board; do
    python3 - "$out/root/usr/share/icons/hicolor/256x256/apps/$icon.png" <<'PY' || fail "the icon $icon is not a 256 x 256 PNG"
import struct, sys
data = open(sys.argv[1], "rb").read(24)
ok = data[:8] == b"\x89PNG\r\n\x1a\n" and data[12:16] == b"IHDR" and struct.unpack(">II", data[16:24]) == (256, 256)
sys.exit(0 if ok else 1)
PY
done

# The licence: the copyright file in Debian's machine-readable format, every file of the package
# under GPL-3.0-or-later with the licence's text given; the AppStream data says the same.
/usr/bin/python3 - "$out/root/usr/share/doc/zorvadi/copyright" "$out/contents" <<'PY' || fail "the copyright file"
import sys
from debian.copyright import Copyright
with open(sys.argv[1]) as f:
    copyright = Copyright(f, strict=True)  # raises on anything outside the format
if copyright.header.upstream_name != "Zorvadi":
    sys.exit(f"the copyright file names {copyright.header.upstream_name!r}, not Zorvadi")
wrong = []
for line in open(sys.argv[2]):
    mode, path = line.split(" ", 1)
    path = path.split(" -> ")[0].strip().lstrip("./")
    if mode.startswith("d"):
        continue
    paragraph = copyright.find_files_paragraph(path)
    licence = paragraph.license.synopsis if paragraph else None
    if licence != "GPL-3.0-or-later":
        wrong.append(f"{path}: {licence}")
if wrong:
    sys.exit(f"{len(wrong)} files not under GPL-3.0-or-later: " + ", ".join(wrong[:3]) + ", ...")
texts = [p.license.text for p in copyright.all_license_paragraphs() if p.license.synopsis == "GPL-3.0-or-later"]
if not texts or "version 3" not in texts[0] or "/usr/share/common-licenses/GPL-3" not in texts[0]:
    sys.exit("the copyright file lacks the text of GPL-3.0-or-later")
PY
metainfo="$out/root/usr/share/metainfo/org.example.zorvadi.metainfo.xml"
board_metainfo="$out/root/usr/share/metainfo/org.example.zorvadi.board.metainfo.xml"
for data in "$metainfo" "$board_metainfo"; do
python3 - "$data" <<'PY' || fail "the AppStream data's licences ($data)"
import sys
import xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
project, metadata = root.findtext("project_license"), root.findtext("metadata_license")
if project != "GPL-3.0-or-later":
    sys.exit(f"project_license is {project!r}")
if metadata not in ("FSFAP", "CC0-1.0"):
    sys.exit(f"metadata_license is {metadata!r}")
PY
done

# Each menu entry is named after an application id, its AppStream data's id, and launches it.
ids=$(python3 -c 'import sys, xml.etree.ElementTree as ET; r = ET.parse(sys.argv[1]).getroot()
print(r.findtext("id"), r.findtext("launchable"))' "$metainfo")
app_id=${ids%% *}
launchable=${ids#* }
board_ids=$(python3 -c 'import sys, xml.etree.ElementTree as ET; r = ET.parse(sys.argv[1]).getroot()
print(r.findtext("id"), r.findtext("launchable"))' "$board_metainfo")
board_id=${board_ids%% *}
board_launchable=${board_ids#* }
entries=$(cd "$out/root/usr/share/applications" && LC_ALL=C ls | tr '\n' ' ')
[ "$entries" = "$(printf '%s\n' "$app_id.desktop" "$board_id.desktop" | LC_ALL=C sort | tr '\n' ' ')" ] ||
    fail "the menu entries ($entries) are not the AppStream ids $app_id and $board_id and .desktop"
[ "$launchable" = "$app_id.desktop" ] || fail "the AppStream data launches $launchable, not $app_id.desktop"
[ "$board_launchable" = "$board_id.desktop" ] ||
    fail "the board's AppStream data launches $board_launchable, not $board_id.desktop"
# The class board gives its windows its own id, so that a desktop matches them to its entry.
grep -qaF "$board_id" "$out/root/usr/lib/zorvadi/bin/tallibox-board" ||
    fail "the class board does not hold its application id $board_id"
# The packaged program gives its window that id. Seen from outside under Wayland (the Wayland
# test, run on the package's program folder); where no compositor can start, at least the id
# must be in the program.
program="$out/root/usr/lib/zorvadi/bin/zorvadi"
sh "$src/tests/desktop/wayland/run_wayland.sh" "$program" "$out/root/usr/lib/zorvadi/Resources" "$desktop" \
    "$out/wayland" >"$out/wayland.log" 2>&1
wayland=$?
if grep -q '^PASS: ' "$out/wayland.log" && [ "$wayland" -eq 0 ]; then
    echo "The packaged program's window has the app id $app_id under Wayland"
elif grep -q '^SKIP: ' "$out/wayland.log" && [ "$wayland" -eq 0 ]; then
    echo "Not seen under Wayland: $(sed -n 's/^SKIP: //p' "$out/wayland.log")"
    grep -qaF "$app_id" "$program" || fail "the program does not hold the application id $app_id"
else
    sed 's/^/    /' "$out/wayland.log"
    fail "the packaged program under Wayland"
fi

# The links resolve inside the package to the programs themselves.
for program in zorvadi tallibox tallibox-board; do
    [ "$(readlink -f "$out/root/usr/bin/$program")" = "$(readlink -f "$out/root/usr/lib/zorvadi/bin/$program")" ] ||
        fail "/usr/bin/$program does not lead to /usr/lib/zorvadi/bin/$program"
done
"$out/root/usr/bin/tallibox" --help >"$out/help" 2>&1 && grep -q -- --key-file "$out/help" ||
    fail "tallibox --help through its link does not work"
QT_QPA_PLATFORM=offscreen "$out/root/usr/bin/tallibox-board" --help >"$out/board-help" 2>&1 &&
    grep -q -- --key-file "$out/board-help" || fail "tallibox-board --help through its link does not work"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "PASS: $(basename "$deb") holds the program folder, the links, the menu entries named after the program's" \
    "and the class board's app ids, their icons and AppStream data, and the copyright file"

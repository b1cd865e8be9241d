#!/bin/sh
# Builds the Debian package as a packager does and checks what it holds, without installing it:
#
#   check_package.sh SOURCE_FOLDER PACKAGE_BUILD_FOLDER BUILD_TYPE
#
# A build folder of its own is configured with the package preset (the system layout under the
# prefix /usr, no tests), with the build type of the build that runs the check so that the
# compiler cache serves what that build compiled, and the programs are built there; cpack writes the package into a temporary
# folder, which is removed at the end. The check: the program folder /usr/lib/zorvadi with
# bin/ and Resources/, /usr/bin/zorvadi and /usr/bin/tallibox as relative links into it, the
# menu entry, the icon and the AppStream data (both validated), and Depends that pull in Qt.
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
if ! cmake --build "$build" --target zorvadi tallibox zorvadi_resources >"$out/build.log" 2>&1; then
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
                  fonts-dejavu-core; do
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
python3 - "$out/root/usr/share/icons/hicolor/256x256/apps/zorvadi.png" <<'PY' || fail "the icon is not a 256 x 256 PNG"
import struct, sys
data = open(sys.argv[1], "rb").read(24)
ok = data[:8] == b"\x89PNG\r\n\x1a\n" and data[12:16] == b"IHDR" and struct.unpack(">II", data[16:24]) == (256, 256)
sys.exit(0 if ok else 1)
PY
# The links resolve inside the package to the programs themselves.
for program in zorvadi tallibox; do
    [ "$(readlink -f "$out/root/usr/bin/$program")" = "$(readlink -f "$out/root/usr/lib/zorvadi/bin/$program")" ] ||
        fail "/usr/bin/$program does not lead to /usr/lib/zorvadi/bin/$program"
done
"$out/root/usr/bin/tallibox" --help >"$out/help" 2>&1 && grep -q -- --key-file "$out/help" ||
    fail "tallibox --help through its link does not work"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "PASS: $(basename "$deb") holds the program folder, the links, the menu entry, the icon and the AppStream data"

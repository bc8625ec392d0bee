#!/usr/bin/env bash
# Gathers the Windows program with what it needs beside it, as Qt's
# deployment tool would, into BUILD/Morvantique:
#   morvantique.exe and mvqcat.exe; the DLLs they and their plugins load
#   (Qt, libsodium, ICU, the mingw runtime), found by reading their import
#   tables; the windows platform plugin (and the offscreen one for
#   mvqcat pdf), the windowsvista style, the JPEG
#   reader for the item pictures; Qt's German texts (qtbase_de.qm); the
#   DejaVu faces the panels are laid out for, in fonts/; the licences.
# Then the setup program BUILD/MorvantiqueSetup-VERSION.exe (NSIS) and the
# portable zip BUILD/Morvantique-VERSION-portable.zip of the same files.
# Called by scripts/windows_build.sh: ./windows_bundle.sh BUILD
set -euo pipefail
build=$(realpath "${1:-build-windows}")
cd "$(dirname "$0")/.."
repo=$PWD
cache=$(realpath "${MVQ_WINDOWS_DEPS:-$HOME/.cache/mvq-windows}")
triple=x86_64-w64-mingw32
version=$(cat "$build/packaging/windows/version.txt")
out=$build/Morvantique

rm -rf "$out"
plugins=$out/plugins
mkdir -p "$plugins"/{platforms,styles,imageformats} "$out"/{translations,fonts,licences}
cp "$build/src/morvantique.exe" "$build/tools/mvqcat.exe" "$build/tools/mvqcat-render.exe" "$out/"
# The program's platform; mvqcat-render draws its PDF pages offscreen.
cp "$cache/qt/plugins/platforms/qwindows.dll" "$cache/qt/plugins/platforms/qoffscreen.dll" "$plugins/platforms/"
cp "$cache/qt/plugins/styles/qwindowsvistastyle.dll" "$plugins/styles/"
cp "$cache/qt/plugins/imageformats/qjpeg.dll" "$plugins/imageformats/"
# Qt's standard buttons in German ("Ja", "Nein", "Abbrechen").
cp /usr/share/qt6/translations/qtbase_de.qm "$out/translations/"
# Qt takes the folder of a Qt6Core.dll without its import library beside
# it for its prefix, so plugins/ and translations/ are found there even
# where no application object is made (mvqcat-render writing JPEG pictures);
# qt.conf says the same for the program.
printf '[Paths]\nPrefix = .\nPlugins = plugins\nTranslations = translations\n' >"$out/qt.conf"

# The libraries, as the import tables name them; a name found in none of
# these folders is one of Windows' own.
search=("$cache/qt/bin" "$cache/libsodium/bin" "$cache/icu/bin" "$cache/icu/lib"
  "$(dirname "$($triple-g++-posix -print-file-name=libstdc++-6.dll)")"
  "$(dirname "$($triple-g++-posix -print-file-name=libwinpthread-1.dll)")")
declare -A seen=()
queue=("$out"/*.exe "$plugins"/*/*.dll)
while ((${#queue[@]})); do
  file=${queue[0]}
  queue=("${queue[@]:1}")
  while read -r dll; do
    key=${dll,,}
    [[ -n ${seen[$key]:-} ]] && continue
    seen[$key]=1
    for dir in "${search[@]}"; do
      found=$(find "$dir" -maxdepth 1 -iname "$dll" -print -quit 2>/dev/null)
      if [[ -n $found ]]; then
        cp "$found" "$out/"
        queue+=("$out/$(basename "$found")")
        break
      fi
    done
  done < <($triple-objdump -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p')
done
# What is shipped carries no symbols; the build folder keeps them.
$triple-strip --strip-unneeded "$out"/*.exe "$out"/*.dll "$plugins"/*/*.dll

# The faces the panels are laid out for: DejaVu Sans, Sans Mono and the
# condensed face, upright and slanted, regular and bold.
for face in DejaVuSans DejaVuSansMono DejaVuSansCondensed; do
  for style in "" -Bold -Oblique -BoldOblique; do
    cp "/usr/share/fonts/truetype/dejavu/$face$style.ttf" "$out/fonts/"
  done
done

# The licences: the program's, and each component's as Debian ships it.
sed -n '/^License: proprietary/,$p' "$repo/debian/copyright" | sed '1d; s/^ //; s/^\.$//' >"$out/LICENCE.txt"
cat "$repo/packaging/windows/third_party.txt" >>"$out/LICENCE.txt"
qt_source=$(ls -d "$cache"/src/qt6-base_*/ | tail -n1)
{ cat "$qt_source/debian/copyright"; echo; cat "$qt_source/LICENSES/LGPL-3.0-only.txt"; } >"$out/licences/Qt.txt"
cp "$(ls -d "$cache"/src/libsodium_*/ | tail -n1)/LICENSE" "$out/licences/libsodium.txt"
cp "$(ls -d "$cache"/src/icu_*/ | tail -n1)/LICENSE" "$out/licences/ICU.txt"
cat /usr/share/doc/gcc-mingw-w64-base/copyright /usr/share/doc/mingw-w64-common/copyright \
  >"$out/licences/mingw-w64-runtime.txt"
cat /usr/share/doc/fonts-dejavu-core/copyright >"$out/licences/DejaVu-fonts.txt"
# Windows' own line ends in the texts a customer opens.
for text in "$out/LICENCE.txt" "$out"/licences/*.txt; do
  sed -i 's/\r*$/\r/' "$text"
done

# The setup program: one File line per file to install, one Delete line
# per file to remove (then each folder, deepest first, if it is empty).
lists=$build/packaging/windows
(cd "$out" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) >"$lists/files.txt"
{
  while read -r f; do
    dir=$(dirname "$f")
    if [[ $dir == . ]]; then
      printf 'SetOutPath "$INSTDIR"\n'
    else
      printf 'SetOutPath "$INSTDIR\\%s"\n' "${dir//\//\\}"
    fi
    printf 'File "%s"\n' "$out/$f"
  done <"$lists/files.txt"
  printf 'SetOutPath "$INSTDIR"\n'
} >"$lists/install_files.nsh"
{
  while read -r f; do printf 'Delete "$INSTDIR\\%s"\n' "${f//\//\\}"; done <"$lists/files.txt"
  (cd "$out" && find . -mindepth 1 -type d | sed 's|^\./||' | LC_ALL=C sort -r) |
    while read -r d; do printf 'RMDir "$INSTDIR\\%s"\n' "${d//\//\\}"; done
} >"$lists/uninstall_files.nsh"

IFS=. read -r major minor revision <<<"$version"
setup=$build/MorvantiqueSetup-$version.exe
makensis -V2 -DVERSION="$version" -DVERSION4="$((10#$major)).$((10#$minor)).$((10#$revision)).0" \
  -DFILES="$lists/install_files.nsh" -DUNFILES="$lists/uninstall_files.nsh" \
  -DLICENCE="$out/LICENCE.txt" -DICON="$build/packaging/windows/morvantique.ico" \
  -DOUTFILE="$setup" "$repo/packaging/windows/installer.nsi"

zip=$build/Morvantique-$version-portable.zip
rm -f "$zip"
(cd "$build" && zip -qr9 "$zip" Morvantique)
echo "Windows program: $out ($(du -sh "$out" | cut -f1))"
echo "Setup program:   $setup ($(du -h "$setup" | cut -f1))"
echo "Portable zip:    $zip ($(du -h "$zip" | cut -f1))"

#!/bin/sh
# Builds the C libraries of the browser build as static WebAssembly libraries,
# from Debian's source packages (SDL2, SDL2_image, SDL2_mixer, SDL2_ttf,
# FreeType) and the installed GoogleTest sources, into a sysroot kept outside
# the source tree. The sysroot's folder is named by a hash of the package
# versions, the compiler and this script, so it is built again only when one
# of them changes. Prints the sysroot's path on its last line.
#
# Apt gets its deb-src entry from a private folder: the machine's own lists
# stay as they are.
set -eu
cache=${RAFILON_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/rafilon-web}
jobs=${RAFILON_WEB_JOBS:-8}
export NODE_PATH=/usr/share/nodejs
packages="libsdl2 freetype libsdl2-image libsdl2-mixer libsdl2-ttf"

aptdir=$cache/apt
mkdir -p "$aptdir/lists/partial" "$aptdir/sources" "$aptdir/cache/archives/partial"
sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
    >"$aptdir/sources/rafilon-src.sources"
apt_private() {
    apt-get -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$aptdir/sources" \
        -o Dir::State::Lists="$aptdir/lists" -o Dir::Cache="$aptdir/cache" \
        -o APT::Sandbox::User="$(id -un)" "$@"
}
apt_private -qq update >&2

# The .dsc file name of each source package carries its version.
dscs=""
for pkg in $packages; do
    dsc=$(apt_private source --print-uris --only-source "$pkg" | awk '/\.dsc /{print $2}')
    [ -n "$dsc" ] || { echo "sysroot: no source package $pkg" >&2; exit 1; }
    dscs="$dscs $dsc"
done
gtest_version=$(dpkg-query -W -f='${Version}' libgtest-dev)
key=$( (echo "$dscs gtest $gtest_version"; emcc --version | head -1; cat "$0") |
    sha256sum | cut -c1-16)
sysroot=$cache/sysroot-$key
if [ -f "$sysroot/.complete" ]; then
    echo "$sysroot"
    exit 0
fi

work=$(mktemp -d "$cache/work.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/sysroot
echo "Building the WebAssembly libraries into $sysroot (a few minutes, once)" >&2
for pkg in $packages; do
    mkdir "$work/$pkg"
    (cd "$work/$pkg" && apt_private -qq source --only-source "$pkg" >fetch.log 2>&1) || {
        echo "sysroot: cannot fetch the source of $pkg:" >&2
        tail -5 "$work/$pkg/fetch.log" >&2
        exit 1
    }
done

# configure_and_install SOURCE_DIR CMAKE_ARGS...
configure_and_install() {
    src=$1
    shift
    mkdir -p "$src/wasm-build"
    (cd "$src/wasm-build" &&
        emcmake cmake .. -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
            -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
            -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" >build.log 2>&1 &&
        cmake --build . -j"$jobs" >>build.log 2>&1 && cmake --install . >>build.log 2>&1) || {
        echo "sysroot: building $src failed; the last lines of its log:" >&2
        tail -30 "$src/wasm-build/build.log" >&2
        exit 1
    }
}
# The unpacked source of package $1.
source_dir() { find "$work/$1" -mindepth 1 -maxdepth 1 -type d | head -1; }

configure_and_install "$(source_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
configure_and_install "$(source_dir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
configure_and_install "$(source_dir libsdl2-image)" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
    -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
configure_and_install "$(source_dir libsdl2-mixer)" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_WAVE=OFF
configure_and_install "$(source_dir libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=OFF -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
    -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"
cp -r /usr/src/googletest "$work/googletest-src"
configure_and_install "$work/googletest-src" -Dgtest_disable_pthreads=ON

touch "$prefix/.complete"
rm -rf "$sysroot"
mv "$prefix" "$sysroot"
# Sysroots of older package versions are of no further use.
find "$cache" -maxdepth 1 -name 'sysroot-*' ! -path "$sysroot" -exec rm -rf {} +
echo "$sysroot"

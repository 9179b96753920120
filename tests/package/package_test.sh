#!/bin/bash
# Builds the Debian package from this build, checks it with lintian and dpkg, unpacks it
# into a scratch root and runs dprobe from there. Usage: package_test.sh BUILD_DIR VERSION
set -euo pipefail
build_dir=$1
version=$2
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$build_dir" && cpack --config CPackConfig.cmake -B "$scratch/out") >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; exit 1; }
deb="$scratch/out/dprobe_${version}_$(dpkg --print-architecture).deb"
[[ -f $deb ]] || { echo "no $deb:"; ls "$scratch/out"; exit 1; }

# Dependencies come from the libraries the programs link (dpkg-shlibdeps), not by hand.
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6core6 libqt6widgets6 libqt6svg6 libblkid1 libudev1 libstdc++6; do
  [[ $depends == *"$library"* ]] || { echo "Depends lacks $library: $depends"; exit 1; }
done

contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/dprobe ./usr/bin/dprobe-gui ./usr/share/applications/dprobe.desktop \
            ./usr/share/polkit-1/actions/com.example.dprobe.policy \
            ./usr/share/icons/hicolor/scalable/apps/dprobe.svg \
            ./usr/share/man/man1/dprobe.1.gz ./usr/share/man/man1/dprobe-gui.1.gz \
            ./usr/share/man/ko/man1/dprobe.1.gz ./usr/share/man/ko/man1/dprobe-gui.1.gz \
            ./usr/share/bash-completion/completions/dprobe \
            ./lib/systemd/system/dprobe-metrics.service ./lib/systemd/system/dprobe-metrics.timer \
            ./usr/share/doc/dprobe/copyright; do
  grep -q " $file\$" <<<"$contents" || { echo "the package lacks $file"; exit 1; }
done

root="$scratch/root"
dpkg -x "$deb" "$root"
grep -qx "Exec=pkexec /usr/bin/dprobe-gui" "$root/usr/share/applications/dprobe.desktop"
grep -q ">/usr/bin/dprobe-gui<" "$root/usr/share/polkit-1/actions/com.example.dprobe.policy"
grep -q "^ExecStart=/usr/bin/dprobe metrics --output " "$root/lib/systemd/system/dprobe-metrics.service"
# The timer is shipped disabled: nothing links it into timers.target.wants.
[[ ! -e "$root/etc/systemd" ]] || { echo "the package enables units by itself"; exit 1; }

reported=$("$root/usr/bin/dprobe" --version)
[[ $reported == "dprobe $version" ]] || { echo "dprobe --version said: $reported"; exit 1; }
listed=$("$root/usr/bin/dprobe" --demo list --json)
[[ $(grep -o '"serial"' <<<"$listed" | wc -l) == 4 ]] || { echo "demo list: $listed"; exit 1; }

# Both manuals (English, Korean) name every verb the program knows and every exit code.
verbs=$("$root/usr/bin/dprobe" --lang en --help | sed -n '/^Verbs:/,/^DRIVE/p' | awk '/^  [a-z]/ {print $1}')
[[ -n $verbs ]] || { echo "no verbs in dprobe --help"; exit 1; }
for page in usr/share/man/man1/dprobe.1.gz usr/share/man/ko/man1/dprobe.1.gz; do
  manual=$(zcat "$root/$page")
  for verb in $verbs; do
    grep -q "^\.B dprobe $verb" <<<"$manual" || { echo "$page lacks the verb $verb"; exit 1; }
  done
  for code in 0 1 2 3 4 5 6 8 130; do
    grep -qx "\.B $code" <<<"$manual" || { echo "$page lacks exit code $code"; exit 1; }
  done
done

if ! command -v lintian >/dev/null; then
  echo "SKIPPED: lintian is not installed (the package itself checked out)"
  exit 77
fi
lintian --fail-on error "$deb" | tee "$scratch/lintian.log"
echo "package checked: $(basename "$deb")"

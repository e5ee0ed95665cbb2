#!/usr/bin/env bash
# Lists every project include in src/ that points upward against the layer order
# (each folder includes only the folders before it; platform includes nothing of
# ours) and fails on any that src/LAYERS.md does not list with a reason.
#   scripts/check-layers.sh [--all]   (--all also prints the listed ones)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
allowed="$root/src/LAYERS.md"
show_all=0
[[ "${1:-}" == "--all" ]] && show_all=1

layers=(platform core data audio render ui net screens world game views features mods automation app)
declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

# Listed exceptions: lines "- `src/dir/File.cpp` -> `layer/Target.h`: reason".
declare -A listed
if [[ -f "$allowed" ]]; then
  while IFS= read -r line; do
    if [[ "$line" =~ ^-\ \`([^\`]+)\`\ -\>\ \`([^\`]+)\`:\ *(.+)$ ]]; then
      listed["${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"]=1
    fi
  done <"$allowed"
fi

unlisted=0
found=0
declare -A seen
cd "$root"
while IFS= read -r file; do
  dir="${file#src/}"
  dir="${dir%%/*}"
  [[ -n "${rank[$dir]+x}" ]] || continue
  while IFS= read -r target; do
    top="${target%%/*}"
    [[ "$top" != "$target" && -n "${rank[$top]+x}" ]] || continue
    if ((rank[$top] > rank[$dir])) || [[ "$dir" == platform && "$top" != platform ]]; then
      key="$file $target"
      seen["$key"]=1
      found=$((found + 1))
      if [[ -n "${listed[$key]+x}" ]]; then
        ((show_all)) && echo "listed:   $file -> $target"
      else
        echo "UPWARD:   $file -> $target (not listed in src/LAYERS.md)"
        unlisted=$((unlisted + 1))
      fi
    fi
  done < <(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/p' "$file")
done < <(find src -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.inc' \) | sort)

stale=0
for key in "${!listed[@]}"; do
  if [[ -z "${seen[$key]+x}" ]]; then
    echo "STALE:    ${key% *} -> ${key#* } is listed in src/LAYERS.md but no longer included"
    stale=$((stale + 1))
  fi
done

echo "check-layers: $found upward includes, $unlisted not listed, $stale stale entries"
((unlisted == 0 && stale == 0))

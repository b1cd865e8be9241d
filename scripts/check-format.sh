#!/usr/bin/env bash
# Fails when a C++ file of the repository is not formatted as .clang-format says, naming the files.
# Mend with: git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
drift=()
while IFS= read -r file; do
    if ! clang-format --dry-run --Werror "$file" >/dev/null 2>&1; then
        drift+=("$file")
    fi
done < <(git ls-files '*.cpp' '*.h')
if [ ${#drift[@]} -gt 0 ]; then
    echo "Not formatted as .clang-format says (git ls-files '*.cpp' '*.h' | xargs clang-format -i):" >&2
    printf '  %s\n' "${drift[@]}" >&2
    exit 1
fi
echo "formatting: every C++ file as .clang-format says"

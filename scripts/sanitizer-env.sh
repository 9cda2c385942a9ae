# Sourced by the scripts that run sanitized programs: exports the sanitizers'
# run-time options of tests/sanitizer.env, with the source tree filled in.
load_sanitizer_env() {
  local root line
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  while IFS= read -r line; do
    case $line in '' | '#'*) continue ;; esac
    export "${line//@SOURCE_DIR@/$root}"
  done <"$root/tests/sanitizer.env"
}

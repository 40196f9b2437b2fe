# The steps the cross-architecture and cross-platform checks share, sourced by each.

# Ends the check when packages are missing (their names in the array missing, the check's name in
# $1): a failure when CI=true, else a skip (exit 77).
require_packages() {
  ((${#missing[@]})) || return 0
  local message="the $1 check needs the packages ${missing[*]} (scripts/setup.sh installs them)"
  if [ "${CI:-}" = true ]; then
    echo "FAILED: $message" >&2
    exit 1
  fi
  echo "SKIPPED: $message"
  exit 77
}

# Runs a command quietly, unless it fails.
run() {
  local output
  if ! output=$("$@" 2>&1); then
    echo "$output" >&2
    exit 1
  fi
}

# Shared by the scripts beside it (read with `source`).

# The calling script's header comment, from line 2 to its first line that is
# not a comment.
lr_usage() {
  sed -n '2,/^[^#]/{/^#/s/^# \{0,1\}//p}' "$1"
}

# lr_start NAME FLAG "$@": -h/--help prints the calling script's header
# comment; FLAG sets flag_given=1; anything else is refused with exit 2. Then
# it goes to the checkout's root (kept in `root`) and runs the set-up.
lr_start() {
  local name=$1 flag=$2 script=${BASH_SOURCE[1]}
  shift 2
  flag_given=0
  for arg in "$@"; do
    case "$arg" in
      "$flag") flag_given=1 ;;
      -h|--help) lr_usage "$script"; exit 0 ;;
      *) echo "$name: unknown option '$arg'" >&2; lr_usage "$script" >&2; exit 2 ;;
    esac
  done
  root="$(cd "$(dirname "$script")/.." && pwd)"
  cd "$root"
  bash scripts/setup.sh
}

# lr_ninja_folder NAME DIR: stops with a line saying what to do when DIR was
# configured with a generator other than Ninja.
lr_ninja_folder() {
  local cache="$2/CMakeCache.txt"
  if [ -f "$cache" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$cache"; then
    echo "$1: $2 was configured with another generator: remove it (rm -rf $2) and run again" >&2
    exit 1
  fi
}

# Shared by the build scripts: configure and build one build folder.
#   tolmar_build <folder> <cmake options...>
tolmar_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# TOLMAR_JOBS sets how many compile and test jobs run at once (every core by default).
tolmar_jobs() {
  local n=${TOLMAR_JOBS:-}
  if [[ ! "$n" =~ ^[1-9][0-9]*$ ]]; then
    n=$(nproc 2>/dev/null || echo 4)
  fi
  echo "$n"
}

tolmar_build() {
  local dir=$1; shift
  local ccache_dir=${CCACHE_DIR:-$HOME/.cache/ccache}
  export CCACHE_DIR=$ccache_dir
  # Paths relative to the checkout, so clones and worktrees share cached objects.
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$tolmar_root}
  export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
  if [[ ! -f "$dir/build.ninja" ]]; then
    cmake -S "$tolmar_root" -B "$dir" -G Ninja "$@"
  else
    cmake "$dir" "$@" >/dev/null
  fi
  cmake --build "$dir" -j "$(tolmar_jobs)"
}

# Shared by the build scripts: configure and build one build folder.
#   tolmar_build <folder> <cmake options...>
tolmar_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

tolmar_jobs() {
  local n
  n=$(nproc 2>/dev/null || echo 4)
  echo "$n"
}

tolmar_build() {
  local dir=$1; shift
  local ccache_dir=${CCACHE_DIR:-$HOME/.cache/ccache}
  export CCACHE_DIR=$ccache_dir
  if [[ ! -f "$dir/build.ninja" ]]; then
    cmake -S "$tolmar_root" -B "$dir" -G Ninja "$@"
  else
    cmake "$dir" "$@" >/dev/null
  fi
  cmake --build "$dir" -j "$(tolmar_jobs)"
}

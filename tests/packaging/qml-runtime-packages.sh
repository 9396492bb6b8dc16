#!/usr/bin/env bash
# Prints, one a line, the Debian packages holding the QML modules the app loads at run time.
# Starting from the app's own QML files it follows what is reached: the modules they import;
# each module's qmldir imports and dependencies and the implementation modules its plugin
# loads (impl, quickimpl); and, for the module's own QML types the reached files use, those
# files' imports in turn. QML loads a type's file only when the type is used, so types the app
# never uses do not count.
#
#   qml-runtime-packages.sh SOURCE_DIR QML_ROOT
set -euo pipefail
src=${1:?source dir}
qml_root=${2:?Qt QML dir}

imports_of() {
  grep -hoE '^[[:space:]]*import[[:space:]]+[A-Za-z][A-Za-z0-9_.]*' "$@" 2>/dev/null |
    awk '{print $2}' | sort -u || true
}
# Type names a QML file instantiates ("Name {"), qualified or not.
types_of() {
  grep -hoE '\b[A-Z][A-Za-z0-9_]*[[:space:]]*\{' "$@" 2>/dev/null | tr -d '{ \t' | sort -u || true
}

# Which package owns each qmldir, read once from dpkg's file lists.
declare -A owner=()
while read -r pkg path; do
  owner[$path]=$pkg
done < <(grep -H '/qml/.*/qmldir$' /var/lib/dpkg/info/*.list |
         sed -E 's|^.*/([^/:]+)(:[^/:]+)?\.list:|\1 |')

declare -A seen=() used=() packages=()
pending=()        # QML files of loaded modules not reached yet
queue=()          # modules to load

reach_files() {
  local t
  mapfile -t -O ${#queue[@]} queue < <(imports_of "$@")
  while read -r t; do [ -n "$t" ] && used[$t]=1; done < <(types_of "$@")
}

mapfile -t app_files < <(find "$src/src" -name '*.qml')
reach_files "${app_files[@]}"

while :; do
  while [ ${#queue[@]} -gt 0 ]; do
    module=${queue[0]}
    queue=("${queue[@]:1}")
    [ -n "${seen[$module]:-}" ] && continue
    seen[$module]=1
    [ "$module" = Kovalo ] && continue  # the app's own module, built into the program
    dir=$qml_root/${module//.//}
    if [ ! -f "$dir/qmldir" ]; then
      echo "QML module $module is not installed under $qml_root" >&2
      exit 1
    fi
    pkg=${owner[$dir/qmldir]:-}
    if [ -z "$pkg" ]; then
      echo "QML module $module ($dir) belongs to no installed package" >&2
      exit 1
    fi
    packages[$pkg]=1
    # "import X" and "depends X" lines; the "optional import" of other styles is not needed.
    while read -r word name _; do
      case $word in import|depends) queue+=("$name") ;; esac
    done <"$dir/qmldir"
    for impl in "$dir"/impl "$dir"/quickimpl; do
      [ -f "$impl/qmldir" ] && queue+=("$module.${impl##*/}")
    done
    # The module's own QML files: not those of modules nested below it nor Qt Design Studio's.
    mapfile -t -O ${#pending[@]} pending < <(find "$dir" -mindepth 1 -type d \
      \( -name designer -o -exec test -f '{}/qmldir' \; \) -prune -o -name '*.qml' -print)
  done
  # Files whose type is used are loaded; what they import and use is reached in turn.
  newly=()
  rest=()
  for f in "${pending[@]}"; do
    name=${f##*/}
    name=${name%.qml}
    if [ -n "${used[$name]:-}" ]; then newly+=("$f"); else rest+=("$f"); fi
  done
  pending=("${rest[@]}")
  [ ${#newly[@]} -eq 0 ] && break
  reach_files "${newly[@]}"
done
printf '%s\n' "${!packages[@]}" | sort

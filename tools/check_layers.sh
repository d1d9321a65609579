#!/usr/bin/env bash
# tools/check_layers.sh [SRC_DIR]: checks the `#include "folder/..."` lines of
# the sources (default: src/ beside this script) against the layers of the
# program, from the most basic to the last:
#
#   model, calc, project   plain C++: design model and analysis, sizing,
#                          project files
#   forms                  the window toolkit over Qt
#   base                   the window context
#   app loads design views print
#                          the windows, side by side; only app/ includes
#                          another of them (it wires them together)
#   cli                    the batch programs: model, calc, project; the
#                          report program (cli/report*) also forms and print
#   testing                what the tests share
#
# A file includes its own folder and more basic layers only.  A test
# (a file whose name has "_test" in it) may also include testing/ and, in a
# window folder, the other windows: it drives the whole program.  A folder
# that is not listed here is a fault too, as is a circle of includes between
# folders or between files.  Prints one line per fault and exits 1 when there
# is any, else 0.
set -euo pipefail
src=${1:-"$(dirname "$0")/../src"}
if [[ ! -d "$src" ]]; then
  echo "usage: tools/check_layers.sh [SRC_DIR]" >&2
  exit 2
fi
cd "$src"

# file<TAB>included path, for every #include "folder/..." line.
grep -rH --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[A-Za-z0-9_]*/' . |
  sed 's|^\./||; s|^\([^:]*\):[^"]*"\([^"]*\)".*|\1\t\2|' | LC_ALL=C sort |
  awk -F '\t' '
    BEGIN {
      rank["model"] = 0; rank["calc"] = 1; rank["project"] = 2; rank["forms"] = 3; rank["base"] = 4
      rank["app"] = 5; rank["loads"] = 5; rank["design"] = 5; rank["views"] = 5; rank["print"] = 5
      rank["cli"] = 6; rank["testing"] = 7
      faults = 0
    }
    function folder(path) { sub(/\/.*/, "", path); return path }
    function isTest(path, name) { name = path; sub(/.*\//, "", name); return name ~ /_test/ }
    function fault(text) { print "layers: " text; ++faults }
    function allowed(file, from, to, test) {
      if (from == to) return 1
      if (test && to == "testing") return 1
      if (from == "cli" && !test) {
        if (to == "model" || to == "calc" || to == "project") return 1
        return (file ~ /^cli\/report[^\/]*$/) && (to == "forms" || to == "print")
      }
      if (rank[to] < rank[from]) return 1
      if (rank[to] == rank[from] && rank[from] == 5) return from == "app" || test
      return 0
    }
    {
      file = $1; from = folder(file); to = folder($2)
      if (!(from in rank)) { if (!(from in unknown)) fault(from "/ is no layer (tools/check_layers.sh lists them)"); unknown[from] = 1; next }
      if (!(to in rank)) { fault(file " includes \"" $2 "\": " to "/ is no layer"); next }
      if (!allowed(file, from, to, isTest(file)))
        fault(file " includes \"" $2 "\": " from "/ must not include " to "/")
      # The graphs for the circles: files, and folders without the tests.
      if (!(file in edges)) fileOrder[++files] = file
      edges[file] = edges[file] " " $2
      if (!isTest(file) && from != to && !((from SUBSEP to) in seen)) {
        if (!(from in folderEdges)) folderOrder[++folders] = from
        seen[from, to] = 1; folderEdges[from] = folderEdges[from] " " to
      }
    }
    # Depth-first search; a node met again while on the path closes a circle.
    function visit(node, graph, kind,    n, next_, i, circle, k) {
      state[kind, node] = 1; path[++depth] = node
      n = split(graph[node], next_, " ")
      for (i = 1; i <= n; ++i) {
        if (state[kind, next_[i]] == 1) {
          circle = next_[i]
          for (k = depth; k >= 1 && path[k] != next_[i]; --k) circle = path[k] " -> " circle
          fault("include circle between " kind ": " next_[i] " -> " circle)
        } else if (state[kind, next_[i]] == 0) {
          visit(next_[i], graph, kind)
        }
      }
      --depth; state[kind, node] = 2
    }
    END {
      depth = 0
      # In the order of the (sorted) input, so that a circle reads the same each run.
      for (i = 1; i <= folders; ++i) if (state["folders", folderOrder[i]] == 0) visit(folderOrder[i], folderEdges, "folders")
      for (i = 1; i <= files; ++i) if (state["files", fileOrder[i]] == 0) visit(fileOrder[i], edges, "files")
      exit faults > 0
    }'

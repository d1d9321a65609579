#!/usr/bin/env bash
# Runs tools/check_layers.sh on small trees: a tree that keeps the layers
# passes, each fault is named.  Run by CTest (dimtra_layers_check_test).
set -euo pipefail
checker="$(cd "$(dirname "$0")" && pwd)/check_layers.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# put TREE FILE LINE...: writes FILE (under TREE) with the given lines.
put() {
  local tree=$1 file=$2
  shift 2
  mkdir -p "$work/$tree/$(dirname "$file")"
  printf '%s\n' "$@" > "$work/$tree/$file"
}

# expect TREE STATUS [TEXT...]: the checker exits with STATUS on TREE and
# prints every TEXT (and, with status 0, nothing).
expect() {
  local tree=$1 status=$2 out got=0
  shift 2
  out=$("$checker" "$work/$tree" 2>&1) || got=$?
  if [[ $got -ne $status ]]; then
    echo "FAIL $tree: status $got, expected $status; output:"$'\n'"$out"
    failures=$((failures + 1))
    return
  fi
  if [[ $status -eq 0 && -n "$out" ]]; then
    echo "FAIL $tree: output on success: $out"
    failures=$((failures + 1))
  fi
  for text in "$@"; do
    if ! grep -qF -- "$text" <<< "$out"; then
      echo "FAIL $tree: missing \"$text\" in:"$'\n'"$out"
      failures=$((failures + 1))
    fi
  done
}

# A tree as it should be: each folder includes its own and more basic layers.
put good model/a.h '#pragma once'
put good calc/b.cpp '#include "calc/b.h"' '#include "model/a.h"'
put good calc/b.h '#pragma once' '#include <string>'
put good project/c.cpp '#include "calc/b.h"'
put good forms/d.cpp '#include "project/c.h"'
put good base/e.h '#include "forms/d.h"'
put good design/f.cpp '#include "base/e.h"' '#include "calc/b.h"'
put good app/g.cpp '#include "design/f.h"' '#include "views/h.h"'
put good cli/batch.cpp '#include "project/c.h"'
put good cli/report.cpp '#include "print/i.h"' '#include "forms/d.h"'
put good testing/t.h '#include "app/g.h"'
put good design/f_test.cpp '#include "testing/t.h"' '#include "app/g.h"' '#include "views/h.h"'
put good cli/report_test.cpp '#include "design/f.h"' '#include "testing/t.h"'
expect good 0

put up calc/b.cpp '#include "forms/number_text.h"'
expect up 1 'calc/b.cpp includes "forms/number_text.h": calc/ must not include forms/'

put side design/f.cpp '#include "views/h.h"'
put side views/h.cpp '#include "app/g.h"'
expect side 1 'design/f.cpp includes "views/h.h": design/ must not include views/' \
  'views/h.cpp includes "app/g.h": views/ must not include app/'

put batch cli/batch.cpp '#include "forms/d.h"' '#include "testing/t.h"'
put batch model/a_test.cpp '#include "testing/t.h"' '#include "calc/b.h"'
expect batch 1 'cli/batch.cpp includes "forms/d.h": cli/ must not include forms/' \
  'cli/batch.cpp includes "testing/t.h": cli/ must not include testing/' \
  'model/a_test.cpp includes "calc/b.h": model/ must not include calc/'

put stray extra/x.cpp '#include "model/a.h"'
put stray model/a.cpp '#include "gadgets/y.h"'
expect stray 1 'extra/ is no layer' 'model/a.cpp includes "gadgets/y.h": gadgets/ is no layer'

put circle model/a.h '#include "model/b.h"'
put circle model/b.h '#include "model/c.h"'
put circle model/c.h '#include "model/a.h"'
expect circle 1 'include circle between files: model/a.h -> model/b.h -> model/c.h -> model/a.h'

# Windows in a circle: the first include is allowed (app wires them), the
# second is a fault twice over.
put windows app/g.cpp '#include "design/f.h"'
put windows design/f.cpp '#include "app/g.h"'
expect windows 1 'design/f.cpp includes "app/g.h": design/ must not include app/' \
  'include circle between folders: app -> design -> app'

if [[ $failures -ne 0 ]]; then
  echo "check_layers_test.sh: $failures failures"
  exit 1
fi
echo "check_layers_test.sh: all cases pass"

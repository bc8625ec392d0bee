#!/usr/bin/env bash
# The layer check against planted faults: a copy of the source tree with one
# file changed must fail the check for the rule it breaks (and name the file),
# and a change that breaks no rule must pass.
#   layer_check_rules.sh REPOSITORY
set -euo pipefail
repo=$(realpath "${1:?usage: $0 REPOSITORY}")
check=$repo/scripts/check_layers.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/pristine"
cp -r "$repo/src" "$repo/tests" "$work/pristine/"

failures=0
# plant NAME FILE AFTER LINE: LINE goes into FILE (under src/, or under
# tests/ when it starts so) after the first line that is AFTER (a fixed text).
plant() {
  rm -rf "$work/tree"
  cp -r "$work/pristine" "$work/tree"
  local file=$work/tree/src/$2
  [[ $2 == tests/* ]] && file=$work/tree/$2
  grep -qxF -- "$3" "$file" || { echo "$1: no line '$3' in $2"; failures=$((failures + 1)); return 1; }
  awk -v after="$3" -v line="$4" '{ print } !done && $0 == after { print line; done = 1 }' "$file" >"$work/planted"
  mv "$work/planted" "$file"
}
expect_fail() { # NAME FILE AFTER LINE
  plant "$@" || return 0
  local out
  if out=$(bash "$check" "$work/tree/src" 2>&1); then
    echo "$1: the check passed"; failures=$((failures + 1))
  elif ! grep -qF -- "$2" <<<"$out"; then
    echo "$1: the check failed without naming $2:"; echo "$out"; failures=$((failures + 1))
  fi
}
expect_pass() { # NAME FILE AFTER LINE
  plant "$@" || return 0
  local out
  if ! out=$(bash "$check" "$work/tree/src" 2>&1); then
    echo "$1: the check failed:"; echo "$out"; failures=$((failures + 1))
  fi
}

bash "$check" "$work/pristine/src" || { echo "the unchanged copy fails the check"; exit 1; }

# Panels and the shell: signals, not callbacks another side fills in.
expect_fail panel_member orders/panels/history_panel.h '    Q_OBJECT' '    std::function<void()> planted;'
expect_fail panel_member_initialised user/panels/user_information_panel.h '    Q_OBJECT' \
  '    std::function<void(int)> planted = {};'
expect_fail shell_member app/panels/selection_panel.h '    Q_OBJECT' '    std::function<void()> planted;'
expect_fail shell_core_member app/panel_size.h 'struct SelectionPanelLayout {' \
  '    const std::function<void()> planted{};'
expect_pass panel_alias orders/panels/history_panel.h '    Q_OBJECT' '    using Planted = std::function<void()>;'
expect_pass core_member orders/order_scan.h 'struct OrderFolderScan {' '    std::function<void()> planted;'

# Texts by language: chosen in the *_texts files, not in logic.
expect_fail core_german_flag orders/order_scan.cpp '#include "orders/order_scan.h"' \
  'const char *planted(bool german) { return german ? "Ja" : "Yes"; }'
expect_fail panel_german_flag orders/panels/history_panel.h '    Q_OBJECT' '    void planted(bool german);'
expect_fail core_chooses_language orders/order_scan.cpp '#include "orders/order_scan.h"' \
  'bool planted(Language language) { return language == Language::German; }'
expect_pass texts_choose orders/order_texts.cpp '#include "orders/order_texts.h"' \
  'const char *planted(Language language) { return language == Language::German ? "Ja" : "Yes"; }'
expect_pass panel_follows_language orders/panels/history_panel.h '    Q_OBJECT' \
  '    bool planted(Language language) const { return language == Language::German; }'

# The includes: the cores without Qt, the subsystems apart, nothing above its layer.
expect_fail core_includes_qt orders/order_scan.h '#pragma once' '#include <QString>'
expect_fail panels_include_sibling orders/panels/history_panel.h '#pragma once' \
  '#include "browse/panels/browse_controller.h"'
expect_fail run_includes_subsystem run/app_state.h '#pragma once' '#include "orders/order_scan.h"'
expect_fail subsystem_includes_shell user/user_checks.h '#pragma once' '#include "app/panel_size.h"'

# The tests keep the rules of the folder they mirror.
expect_fail test_includes_sibling_panels tests/orders/panels/history_panel_test.cpp \
  '#include "orders/panels/history_panel.h"' '#include "browse/panels/browse_controller.h"'
expect_fail test_includes_shell tests/browse/panels/search_panel_test.cpp '#include "browse_panel_fixture.h"' \
  '#include "app/panels/selection_panel.h"'
expect_fail test_reaches_into_other_folder tests/orders/panels/shopping_tab_test.cpp \
  '#include "browse_panel_fixture.h"' '#include "../../app/panels/selection_panel_fixture.h"'
expect_pass test_includes_own_layer tests/orders/panels/history_panel_test.cpp \
  '#include "orders/panels/history_panel.h"' '#include "orders/shopping_list.h"'

# Only the seam tells the systems apart.
expect_fail system_test_outside_seam browse/search_index.cpp '#include "browse/search_index.h"' '#if defined(__GLIBC__)'
expect_pass system_test_in_seam platform/memory_advice.cpp '#include "platform/memory_advice.h"' '#if defined(__GLIBC__)'

if ((failures)); then
  echo "$failures planted faults were judged wrongly"
  exit 1
fi
echo "every planted fault judged rightly"

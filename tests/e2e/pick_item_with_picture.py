#!/usr/bin/env python3
"""Prints "NAME_ROW ITEM_ROW": a row of the name list among the first seven
(the minimum form's name list shows eight under a desktop's title bar) and
a row of that name's result columns among the first ten whose item has a
picture in the sample folder, so the end-to-end run can click them."""
import os
import subprocess
import sys

mvqcat, folder = sys.argv[1], sys.argv[2]


def run(*args):
    return subprocess.run([mvqcat, *args], check=True, capture_output=True, text=True).stdout


items = {}
for line in run("load", folder).splitlines():
    fields = line.split("\t")
    items[fields[0]] = fields[2]  # position -> item number

names = run("lists", folder).split("[lstPro]")[0].splitlines()[1:]
for name_row, name in enumerate(names[:7]):
    rows = run("select", folder, "--list", "com", "--text", name).splitlines()[1:]
    for item_row, row in enumerate(rows[:10]):
        position = row.split("\t")[0]
        if os.path.exists(os.path.join(folder, "pictures", items[position] + ".jpg")):
            print(name_row, item_row)
            sys.exit(0)
sys.exit("no item with a picture among the first rows")

#!/usr/bin/env python3
"""Checks the shipped translations (translations/varnel_<lang>.ts): no obsolete or vanished
entries, and every finished translation keeps what the program relies on: the same %1..%9 and
%n placeholders, a keyboard mnemonic (&) where the English has one, the "=Name:" and ">" prefixes
of the main menu's items, and no mnemonic letter used twice among the menu titles. Every message
must be finished: an unfinished one would show in English. usage: check-translations.py TS..."""
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:n|L?[1-9])")


def mnemonic(text):
    m = re.search(r"&([^&])", text.replace("&&", ""))
    return m.group(1).lower() if m else None


def prefix(text):
    m = re.match(r"(=[A-Za-z]+:|>)", text)
    return m.group(1) if m else ""


def check(path):
    problems = []
    unfinished = total = 0
    menu_titles = {}
    for ctx in ET.parse(path).getroot().iter("context"):
        context = ctx.find("name").text
        for message in ctx.iter("message"):
            total += 1
            source = message.find("source").text or ""
            translation = message.find("translation")
            kind = translation.get("type")
            if kind in ("obsolete", "vanished"):
                problems.append(f"{context}: {kind} entry {source!r} (run lupdate -no-obsolete)")
                continue
            if kind == "unfinished":
                unfinished += 1
                problems.append(f"{context}: {source!r} is not translated (unfinished)")
                continue
            forms = [f.text or "" for f in translation.iter("numerusform")] or [translation.text or ""]
            for text in forms:
                where = f"{context}: {source!r} -> {text!r}"
                if not text.strip():
                    problems.append(f"{where}: empty translation")
                if sorted(set(PLACEHOLDER.findall(source))) != sorted(set(PLACEHOLDER.findall(text))):
                    problems.append(f"{where}: placeholders differ")
                if mnemonic(source) and not mnemonic(text):
                    problems.append(f"{where}: the mnemonic (&) is lost")
                if context == "MainMenu" and prefix(source) != prefix(text):
                    problems.append(f"{where}: the menu prefix {prefix(source)!r} is lost")
            if context == "MainMenu" and not prefix(source):
                menu_titles.setdefault(mnemonic(forms[0]), []).append(forms[0])
    for letter, titles in menu_titles.items():
        if letter and len(titles) > 1:
            problems.append(f"MainMenu: the menu titles {titles} share the mnemonic {letter!r}")
    print(f"{path}: {total - unfinished} of {total} messages translated, {unfinished} unfinished")
    return problems


problems = [p for path in sys.argv[1:] for p in check(path)]
for p in problems:
    print("FAIL:", p)
sys.exit(1 if problems else 0)

#!/usr/bin/env python3
"""Writes the story templates data/Templates/*.rtf from the outlines in scripts/template-sources/.

An outline is plain text, one paragraph per line:
    # Title            the sheet's title (style "heading 1")
    ## Heading         a section heading (style "heading 2")
    > Guidance         a short hint in small grey italics (style "Guidance")
    Label: rest        a prompt: the label up to the first colon in bold, then the rest
    (empty line)       an empty paragraph to write in
    anything else      a plain paragraph (style "Normal")
The first line "file: NAME.rtf" names the template file.

The RTF is kept small and plain (ANSI code page 1252, a style sheet, direct formatting repeated on
each paragraph) so that Varnel, LibreOffice and Word read it alike. Run it after editing an
outline:  scripts/make-templates.py
"""
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCES = ROOT / "scripts" / "template-sources"
TARGET = ROOT / "data" / "Templates"

HEADER = (
    r"{\rtf1\ansi\ansicpg1252\deff0\deflang2057" "\r\n"
    r"{\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\froman\fcharset0 Georgia;}}" "\r\n"
    r"{\colortbl;\red0\green0\blue0;\red31\green56\blue100;\red96\green96\blue96;}" "\r\n"
    r"{\stylesheet{\s0\ql\sa60\f0\fs20\cf1 Normal;}"
    r"{\s1\ql\sb240\sa120\keepn\b\f1\fs36\cf2\sbasedon0\snext0 heading 1;}"
    r"{\s2\ql\sb200\sa60\keepn\b\f0\fs24\cf2\sbasedon0\snext0 heading 2;}"
    r"{\s3\ql\sa60\i\f0\fs18\cf3\sbasedon0\snext0 Guidance;}}" "\r\n"
    r"\viewkind4\uc1" "\r\n"
)

PARAGRAPH = {
    "title": r"\pard\plain\s1\ql\sb240\sa120\keepn\b\f1\fs36\cf2 ",
    "heading": r"\pard\plain\s2\ql\sb200\sa60\keepn\b\f0\fs24\cf2 ",
    "guidance": r"\pard\plain\s3\ql\sa60\i\f0\fs18\cf3 ",
    "normal": r"\pard\plain\s0\ql\sa60\f0\fs20\cf1 ",
}


def escape(text):
    out = []
    for ch in text:
        if ch in "\\{}":
            out.append("\\" + ch)
        elif ord(ch) < 128:
            out.append(ch)
        else:
            try:
                out.append("\\'%02x" % ch.encode("cp1252")[0])
            except UnicodeEncodeError:
                out.append("\\u%d?" % (ord(ch) if ord(ch) < 32768 else ord(ch) - 65536))
    return "".join(out)


def paragraph(line):
    if line.startswith("## "):
        return PARAGRAPH["heading"] + escape(line[3:])
    if line.startswith("# "):
        return PARAGRAPH["title"] + escape(line[2:])
    if line.startswith("> "):
        return PARAGRAPH["guidance"] + escape(line[2:])
    label, colon, rest = line.partition(":")
    if colon and 0 < len(label) <= 40 and not label.startswith(" "):
        return PARAGRAPH["normal"] + r"{\b " + escape(label + ":") + "}" + escape(rest)
    return PARAGRAPH["normal"] + escape(line)


def render(lines):
    body = [paragraph(line) + r"\par" for line in lines]
    return HEADER + "\r\n".join(body) + "\r\n}\r\n"


def main():
    written = 0
    for source in sorted(SOURCES.glob("*.txt")):
        lines = source.read_text(encoding="utf-8").splitlines()
        if not lines or not lines[0].startswith("file: "):
            sys.exit(f"{source}: the first line must be 'file: NAME.rtf'")
        name = lines[0][len("file: "):].strip()
        body = lines[1:]
        while body and not body[-1].strip():
            body.pop()
        (TARGET / name).write_bytes(render(body).encode("ascii"))
        written += 1
    print(f"wrote {written} templates into {TARGET}")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Fails when two classes or structs at namespace scope share a qualified name.

Every program of the suite links libraries that all live in one global namespace; two
definitions of one name break the one-definition rule without any error from the linker.
Classes in an anonymous namespace have internal linkage and are left out.

Usage: check-unique-class-names.py SRC_DIR
"""
import pathlib
import re
import sys

COMMENT_OR_LITERAL = re.compile(
    r'//[^\n]*|/\*.*?\*/|R"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'',
    re.S)
PREPROCESSOR = re.compile(r'^[ \t]*#(?:[^\n]*\\\n)*[^\n]*', re.M)
NAMESPACE = re.compile(r'(?:^|\s)(?:inline\s+)?namespace(?:\s+([\w:]+))?\s*$')
EXTERN_BLOCK = re.compile(r'(?:^|\s)extern\s*(?:"C")?\s*$')
CLASS_HEAD = re.compile(
    r'(?:^|[\s>])(?<!enum )(class|struct|union)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)\s*(?:final\s*)?(?::(?!:)[^{}]*)?$')


def blank(match):
    # Keeps line breaks so that line numbers stay right.
    return re.sub(r'[^\n]', ' ', match.group(0))


def definitions(path):
    text = path.read_text(encoding='utf-8', errors='replace')
    text = COMMENT_OR_LITERAL.sub(lambda m: '""' if m.group(0).startswith(('"', 'R"')) else blank(m), text)
    text = PREPROCESSOR.sub(blank, text)
    scopes = []  # per open brace: a namespace name ('' anonymous), 'extern', or None
    start = 0
    for pos, ch in enumerate(text):
        if ch in ';}':
            if ch == '}' and scopes:
                scopes.pop()
            start = pos + 1
        elif ch == '{':
            head = ' '.join(text[start:pos].split())
            start = pos + 1
            at_namespace_scope = all(s is not None for s in scopes)
            ns = NAMESPACE.search(head)
            if ns and at_namespace_scope:
                scopes.append(ns.group(1) or '')
                continue
            if EXTERN_BLOCK.search(head) and at_namespace_scope:
                scopes.append('extern')
                continue
            cls = CLASS_HEAD.search(head)
            if cls and at_namespace_scope and '' not in scopes and not re.search(r'\benum\s+(class|struct)\s+\w+', head):
                names = [s for s in scopes if s != 'extern'] + [cls.group(2)]
                yield '::'.join(names), text.count('\n', 0, pos) + 1
            scopes.append(None)


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else 'src')
    seen = {}
    for path in sorted(root.rglob('*')):
        if path.suffix in ('.h', '.hpp', '.cpp', '.cc') and path.is_file():
            for name, line in definitions(path):
                seen.setdefault(name, []).append(f'{path}:{line}')
    clashes = {name: places for name, places in seen.items() if len(places) > 1}
    for name, places in sorted(clashes.items()):
        print(f'{name} is defined {len(places)} times:')
        for place in places:
            print(f'  {place}')
    print(f'{len(seen)} class names checked, {len(clashes)} defined more than once')
    return 1 if clashes else 0


if __name__ == '__main__':
    sys.exit(main())

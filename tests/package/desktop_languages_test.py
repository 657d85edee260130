#!/usr/bin/env python3
"""The installed menu entry and AppStream data speak every language the game
ships: for each translation file but English's, each text of the entry
(Name, GenericName, Comment, Keywords) has its Key[code] line, and each
name, summary and description paragraph of the AppStream data its
xml:lang="code" copy, with the file's translation of the English text. Both
validate with nothing to say, and the entry's icon is the one installed
under the AppStream id.

usage: desktop_languages_test.py BUILD_DIR TS...
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

APP_ID = 'io.github.tavi.tavi'
XML_LANG = '{http://www.w3.org/XML/1998/namespace}lang'
failures = []


def fail(message):
    failures.append(message)


def desktop_translations(ts):
    """The finished translations of the desktop's context, by English text."""
    found = {}
    for context in ET.parse(ts).getroot().iter('context'):
        if context.findtext('name') != 'Desktop':
            continue
        for message in context.iter('message'):
            translation = message.find('translation')
            if translation is not None and translation.get('type') is None and translation.text:
                found[message.findtext('source')] = translation.text
    return found


def check_entry(path, languages):
    entry = {}
    with open(path, encoding='utf-8') as file:
        for line in file:
            key, sep, value = line.rstrip('\n').partition('=')
            if sep:
                entry[key] = value
    for key in ('Name', 'GenericName', 'Comment', 'Keywords'):
        english = entry.get(key)
        if english is None:
            fail(f'the menu entry has no {key}')
            continue
        for code, translations in languages.items():
            got = entry.get(f'{key}[{code}]')
            want = translations.get(english)
            if want is None:
                fail(f'tavi_{code}.ts does not translate the entry\'s {key} "{english}"')
            elif got != want:
                fail(f'{key}[{code}] is {got!r}, not {want!r}')
    if entry.get('Icon') != APP_ID:
        fail(f'the entry\'s Icon is {entry.get("Icon")!r}, not {APP_ID}')


def check_metainfo(path, languages):
    component = ET.parse(path).getroot()
    groups = [(component, 'name'), (component, 'summary')]
    description = component.find('description')
    if description is None:
        fail('the AppStream data has no description')
    else:
        groups.append((description, 'p'))
    for parent, tag in groups:
        english = [e for e in parent.findall(tag) if e.get(XML_LANG) is None]
        if not english:
            fail(f'the AppStream data has no <{tag}>')
        for code, translations in languages.items():
            got = [e.text for e in parent.findall(tag) if e.get(XML_LANG) == code]
            want = [translations.get(e.text) for e in english]
            if None in want:
                missing = english[want.index(None)].text
                fail(f'tavi_{code}.ts does not translate the AppStream <{tag}> "{missing[:40]}…"')
            elif got != want:
                fail(f'the AppStream <{tag} xml:lang="{code}"> elements are {got!r}, not {want!r}')


def validators(entry, metainfo):
    run = subprocess.run(['desktop-file-validate', entry], capture_output=True, text=True)
    if run.returncode != 0 or run.stdout.strip() or run.stderr.strip():
        fail(f'desktop-file-validate says: {run.stdout}{run.stderr}')
    run = subprocess.run(['appstreamcli', 'validate', '--pedantic', '--no-net', metainfo],
                         capture_output=True, text=True)
    said = [line for line in run.stdout.splitlines() if re.match(r'^[EWIP]: ', line)]
    if run.returncode != 0 or said:
        fail('appstreamcli validate --pedantic says:\n' + run.stdout + run.stderr)


def main():
    build, ts_files = sys.argv[1], sys.argv[2:]
    languages = {}
    for ts in ts_files:
        code = re.sub(r'^tavi_', '', os.path.basename(ts)[:-len('.ts')])
        if code != 'en':  # the entry's own language
            languages[code] = desktop_translations(ts)
    if not languages:
        fail('no translation files given')
    with tempfile.TemporaryDirectory() as prefix:
        subprocess.run(['cmake', '--install', build, '--prefix', prefix], check=True, stdout=subprocess.DEVNULL)
        entry = f'{prefix}/share/applications/{APP_ID}.desktop'
        metainfo = f'{prefix}/share/metainfo/{APP_ID}.metainfo.xml'
        check_entry(entry, languages)
        check_metainfo(metainfo, languages)
        validators(entry, metainfo)
        icons = [d for d in os.listdir(f'{prefix}/share/icons/hicolor')
                 if not os.path.isfile(f'{prefix}/share/icons/hicolor/{d}/apps/{APP_ID}.png')]
        if icons:
            fail(f'no {APP_ID}.png in hicolor/{", hicolor/".join(icons)}')
    for message in failures:
        print(f'FAIL: {message}', file=sys.stderr)
    if not failures:
        print(f'the menu entry and the AppStream data speak {", ".join(languages)} as well as English')
    return 1 if failures else 0


sys.exit(main())

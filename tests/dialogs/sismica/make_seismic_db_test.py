#!/usr/bin/env python3
"""The generating script of the seismic database on damaged copies of its sources, and where the
two data scripts look for their sources.

Usage: make_seismic_db_test.py <source root>. The tests on the hazard sources are skipped (with a
note) when they are not beside the repository; those on a clone without them always run.
"""
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile

ROOT = sys.argv[1]
SCRIPT = os.path.join(ROOT, 'scripts', 'make_seismic_db.py')
sys.path.insert(0, os.path.join(ROOT, 'scripts'))
import make_seismic_db  # noqa: E402

SOURCES = make_seismic_db.default_sources()
faults = []


def run(src, out, *args):
    return subprocess.run([sys.executable, SCRIPT, '--sources', src, '--out', out, *args],
                          capture_output=True, text=True)


def clone_without_sources(tmp):
    """A clone at another path with nothing beside it: CI's fresh checkout. The two scripts'
    --check say that they check nothing and pass; writing, or a --sources that is not there, fails.
    (A fixed folder of one machine used to be taken instead.)"""
    clone = os.path.join(tmp, 'x', 'clone')
    shutil.copytree(os.path.join(ROOT, 'scripts'), os.path.join(clone, 'scripts'))
    shutil.copytree(os.path.join(ROOT, 'data'), os.path.join(clone, 'data'))
    for script in ('make_seismic_db.py', 'make_profile_tables.py'):
        path = os.path.join(clone, 'scripts', script)
        r = subprocess.run([sys.executable, path, '--check'], capture_output=True, text=True)
        if r.returncode != 0 or 'NOTHING CHECKED' not in r.stdout:
            faults.append(f'{script} --check in a clone without sources: rc {r.returncode}, {r.stdout!r} {r.stderr!r}')
        r = subprocess.run([sys.executable, path], capture_output=True, text=True)
        if r.returncode != 2 or '--sources' not in r.stderr:
            faults.append(f'{script} without sources writes: rc {r.returncode}, {r.stderr!r}')
        r = subprocess.run([sys.executable, path, '--check', '--sources', os.path.join(tmp, 'none')],
                           capture_output=True, text=True)
        if r.returncode != 2 or 'none' not in r.stderr:
            faults.append(f'{script} --check with a missing --sources: rc {r.returncode}, {r.stderr!r}')


def damaged_copy(tmp, name, edit):
    """A source folder whose grid has line `edit` applied (line numbers from 1, header included)."""
    src = os.path.join(tmp, name)
    os.makedirs(src)
    lines = open(os.path.join(SOURCES, 'NTC2008.tsv'), encoding='utf-8').read().split('\n')
    edit(lines)
    with open(os.path.join(src, 'NTC2008.tsv'), 'w', encoding='utf-8') as f:
        f.write('\n'.join(lines))
    return src


def expect_refused(tmp, name, edit, words):
    src = damaged_copy(tmp, name, edit)
    r = run(src, tmp)
    if r.returncode == 0 or not all(w in r.stderr for w in words):
        faults.append(f'{name}: expected a refusal naming {words}, got rc {r.returncode}: {r.stderr.strip()}')


def shift_id(lines):
    # Line 100's node moved one column east: ID + 1, where its row has no node yet.
    ids = {l.split('\t')[0] for l in lines[1:] if l}
    for n in range(100, len(lines)):
        f = lines[n - 1].split('\t')
        if str(int(f[0]) + 1) not in ids:
            f[0] = str(int(f[0]) + 1)
            lines[n - 1] = '\t'.join(f)
            shift_id.line = n
            return


def short_row(lines):
    lines[99] = '\t'.join(lines[99].split('\t')[:-1])


def main():
    with tempfile.TemporaryDirectory() as tmp:
        clone_without_sources(tmp)
    if SOURCES is None or not os.path.isfile(os.path.join(SOURCES, 'NTC2008.tsv')):
        print('skipped: no hazard sources beside the repository')
        for f in faults:
            print('FAIL', f)
        return 1 if faults else 0
    with tempfile.TemporaryDirectory() as tmp:
        expect_refused(tmp, 'short', short_row, ['NTC2008.tsv:100:', '28 numbers'])
        expect_refused(tmp, 'shifted', shift_id, ['NTC2008.tsv:'])
        src = damaged_copy(tmp, 'shifted_again', shift_id)
        r = run(src, tmp)
        if f'NTC2008.tsv:{shift_id.line}:' not in r.stderr and f'on line {shift_id.line}' not in r.stderr:
            faults.append(f'the shifted node on line {shift_id.line} is not named: {r.stderr.strip()}')

        # The islands' table, when there is one, fills Isole in its order; without Comuni.tsv
        # the municipalities' table is empty and the README says so.
        src = os.path.join(tmp, 'with_islands')
        os.makedirs(src)
        shutil.copy(os.path.join(SOURCES, 'NTC2008.tsv'), src)
        with open(os.path.join(src, 'Isole.tsv'), 'w', encoding='utf-8') as f:
            f.write('ISOLA\t' + '\t'.join(make_seismic_db.COLONNE_GRIGLIA[3:]) + '\n')
            for k, nome in enumerate(make_seismic_db.ISOLE, start=1):
                f.write(nome + '\t' + '\t'.join(str(0.1 * k + 0.001 * j) for j in range(1, 28)) + '\n')
        out = os.path.join(tmp, 'out')
        os.makedirs(out)
        r = run(src, out)
        con = sqlite3.connect(os.path.join(out, 'DatiSismici.db'))
        isole = con.execute('SELECT N, AG30, TC2475 FROM Isole ORDER BY rowid').fetchall()
        comuni = con.execute('SELECT count(*) FROM Comuni').fetchone()[0]
        con.close()
        if r.returncode != 0 or len(isole) != 20 or isole[3][0] != 4 or abs(isole[3][1] - 0.401) > 1e-12:
            faults.append(f'islands: rc {r.returncode}, rows {isole[:4]}')
        if comuni != 0 or 'Comuni.tsv is not in the sources' not in open(os.path.join(out, 'DatiSismici.README')).read():
            faults.append('without Comuni.tsv the table is not empty or the README does not say so')

        # The municipalities on the islands: their island's place in the list; a row naming no
        # island of the list, or no municipality of Comuni.tsv, is refused by its line.
        with open(os.path.join(src, 'Comuni.tsv'), 'w', encoding='utf-8') as f:
            f.write('ISTAT\tNOME\tLON\tLAT\n092009\tCagliari\t9.11\t39.22\n049007\tLipari\t14.95\t38.47\n')
        testa = 'ISTAT\tNOME\tGRUPPO\tISOLA\tALTRE_ISOLE\n'
        casi = [('092009\tCagliari\tA\tSardegna\t\n049007\tLipari\tE\tLipari\tAlicudi (D)\n', None),
                ('092009\tCagliari\tA\tSardinia\t\n', 'Isole-Comuni.tsv:2:'),
                ('049007\tLipari\tE\tLipari\t\n092010\tCagliari\tA\tSardegna\t\n', 'Isole-Comuni.tsv:3:')]
        for righe, rifiuto in casi:
            with open(os.path.join(src, 'Isole-Comuni.tsv'), 'w', encoding='utf-8') as f:
                f.write(testa + righe)
            r = run(src, out)
            if rifiuto:
                if r.returncode == 0 or rifiuto not in r.stderr:
                    faults.append(f'Isole-Comuni {righe!r}: expected a refusal naming {rifiuto}, got {r.stderr.strip()}')
                continue
            con = sqlite3.connect(os.path.join(out, 'DatiSismici.db'))
            mappa = con.execute('SELECT ISTAT, N FROM IsoleComuni ORDER BY rowid').fetchall()
            con.close()
            if r.returncode != 0 or mappa != [('092009', 4), ('049007', 18)]:
                faults.append(f'IsoleComuni: rc {r.returncode} {r.stderr.strip()}, rows {mappa}')

        # --check tells a database whose rows differ from what the script writes.
        out = os.path.join(tmp, 'check')
        os.makedirs(out)
        for fn in ('DatiSismici.db', 'DatiSismici.README'):
            shutil.copy(os.path.join(ROOT, 'data', fn), out)
        if run(SOURCES, out, '--check').returncode != 0:
            faults.append('--check fails on the committed database')
        con = sqlite3.connect(os.path.join(out, 'DatiSismici.db'))
        con.execute('UPDATE DatiSism SET AG475 = AG475 + 0.001 WHERE ID = 15388')
        con.commit()
        con.close()
        r = run(SOURCES, out, '--check')
        if r.returncode == 0 or 'table DatiSism, row' not in r.stderr:
            faults.append(f'--check passes a changed row: {r.stderr.strip()}')
    for f in faults:
        print('FAIL', f)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())

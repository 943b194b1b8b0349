#!/usr/bin/env python3
"""The folders' include structure: every arrow points down.

Reads every #include "..." of the system's own code (app/, catalog/, common/, dialogs/,
modules/, platform/, runtime/) and fails, naming each offending include, when
  - a folder of modules/<m>/ includes another module's folder;
  - catalog/, common/, dialogs/, platform/ or runtime/ include a module, or app/;
  - platform/ includes the system's own code, or runtime/ includes anything above it;
  - a module's analysis/ includes its report, drawings, reinforcement, dialogs or window, or a
    folder of the module includes its window/;
  - a folder of the shared footing, common/plinto/, breaks the same skeleton (its finestra/ is
    the window), or its analysis/ includes platform/;
  - the folders include each other in a cycle. common/ counts as one folder here: its root and
    its subfolders share the program-wide state registry.
Usage: include_layers.py <source root>
"""
import collections
import os
import re
import sys

TOPS = ("app", "catalog", "common", "dialogs", "modules", "platform", "runtime")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
# What each top-level folder may include besides itself (the layers, top to bottom).
MAY_INCLUDE = {
    "app": {"modules", "catalog", "dialogs", "common", "platform", "runtime"},
    "modules": {"catalog", "dialogs", "common", "platform", "runtime"},
    "catalog": {"common", "platform", "runtime"},
    "dialogs": {"common", "platform", "runtime"},
    "common": {"platform", "runtime"},
    "platform": {"runtime"},
    "runtime": set(),
}


# The folders of a module that present or edit what its analysis computes.
ABOVE_ANALYSIS = {"report", "drawings", "drawing", "reinforcement", "dialogs", "window"}


def folder(path):
    """The folder an include structure counts a file in."""
    parts = path.split("/")
    if parts[0] == "common":
        return "common"
    return "/".join(parts[:-1])


def module_of(path):
    parts = path.split("/")
    return parts[1] if parts[0] == "modules" and len(parts) > 2 else None


def sub_of(path):
    """The folder of a module's skeleton a file is in ("" for the module's root)."""
    parts = path.split("/")
    return parts[2] if parts[0] == "modules" and len(parts) > 3 else ""


# The shared footing of two modules keeps a module's skeleton under common/.
PLINTO = "common/plinto/"


def plinto_sub(path):
    """The folder of the shared footing's skeleton a file is in (None outside it)."""
    if not path.startswith(PLINTO):
        return None
    parts = path[len(PLINTO):].split("/")
    return "window" if parts[0] == "finestra" else parts[0]


def includes(root):
    for top in TOPS:
        for d, _, files in os.walk(os.path.join(root, top)):
            for f in sorted(files):
                if not f.endswith((".h", ".cpp")):
                    continue
                src = os.path.relpath(os.path.join(d, f), root).replace(os.sep, "/")
                with open(os.path.join(d, f), encoding="utf-8", errors="replace") as text:
                    for target in INCLUDE.findall(text.read()):
                        # Generated headers (dunor_version.h) and system headers are not ours.
                        if target.split("/")[0] in TOPS and os.path.exists(os.path.join(root, target)):
                            yield src, target


def faults(root):
    found = []
    edges = collections.defaultdict(set)
    witness = {}
    for src, dst in includes(root):
        top_s, top_d = src.split("/")[0], dst.split("/")[0]
        line = f"{src} includes {dst}"
        if top_s != top_d and top_d not in MAY_INCLUDE[top_s]:
            found.append(f"{line}: {top_s}/ may not include {top_d}/")
        m_s, m_d = module_of(src), module_of(dst)
        if m_s and m_d and m_s != m_d:
            found.append(f"{line}: a module includes another module")
        if m_s and m_s == m_d:
            s, t = sub_of(src), sub_of(dst)
            if s == "analysis" and t in ABOVE_ANALYSIS:
                found.append(f"{line}: a module's analysis/ includes nothing of its {t}/")
            if s != t and t == "window":
                found.append(f"{line}: nothing of a module includes its window/")
        p_s, p_d = plinto_sub(src), plinto_sub(dst)
        if p_s == "analysis" and (p_d in ABOVE_ANALYSIS or top_d == "platform"):
            found.append(f"{line}: the shared footing's analysis/ includes nothing above it")
        if p_d == "window" and p_s != "window" and top_s != "modules" and top_s != "app":
            found.append(f"{line}: only the modules include the shared footing's finestra/")
        a, b = folder(src), folder(dst)
        if a != b:
            edges[a].add(b)
            witness.setdefault((a, b), line)
    for cycle in cycles(edges):
        steps = [witness[(cycle[i], cycle[(i + 1) % len(cycle)])] for i in range(len(cycle))]
        found.append("folders include each other: " + " → ".join(cycle + [cycle[0]]) + " (" + "; ".join(steps) + ")")
    return found


def cycles(edges):
    """One cycle through each strongly connected set of folders (Tarjan's algorithm)."""
    index, low, stack, on_stack, out = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in sorted(edges.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = set()
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.add(w)
                if w == v:
                    break
            if len(group) > 1:
                out.append(path_within(edges, group))

    for v in sorted(edges):
        if v not in index:
            visit(v)
    return out


def path_within(edges, group):
    """A closed path through the set, from its first folder back to it."""
    start = min(group)
    previous = {start: None}
    queue = collections.deque([start])
    while queue:
        v = queue.popleft()
        for w in sorted(edges.get(v, ())):
            if w == start:
                path = [v]
                while previous[path[-1]] is not None:
                    path.append(previous[path[-1]])
                return list(reversed(path))
            if w in group and w not in previous:
                previous[w] = v
                queue.append(w)
    return sorted(group)


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    found = faults(sys.argv[1])
    for f in found:
        print(f)
    if found:
        print(f"{len(found)} include(s) against the folder structure", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

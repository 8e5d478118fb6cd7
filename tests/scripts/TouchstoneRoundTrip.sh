#!/usr/bin/env bash
# analyse --touchstone read back by scikit-rf (the reader of the matching tools): Z = Z0 (1 + S) / (1 − S)
# must give the R + jX that analyse reports, at three reference impedances; for two sources driven
# together, V / I from the file's matrix must give each source's impedance. sweep --touchstone writes
# the same file for each point, and its manifest's R + jX reads back from it.
#
#   TouchstoneRoundTrip.sh CLI PYTHON WORKDIR
set -euo pipefail
cli=$1
python=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
if ! "$python" -c 'import skrf' 2>/dev/null; then
  echo "scikit-rf is not installed for $python (Debian package python3-scikit-rf)" >&2
  exit 1
fi
export LC_ALL=C
for z0 in 50 75 300; do
  "$cli" analyse CGD -s FrequencyEdit=14.2 --band 13.5:15:4 --z0 "$z0" --touchstone "$work/one-$z0.s1p" \
    --json >"$work/one-$z0.json"
done
"$cli" analyse CGD -s FrequencyEdit=14.2 -s CGDDipoleCountEdit=2 --band 14:14.4:3 --touchstone "$work/two.s2p" \
  --json >"$work/two.json"
# A sweep writes one beside each point's model: the file analyse writes for that point.
"$cli" sweep CGD -s FrequencyEdit=14.2 --vary CGDDipoleCountEdit=1:2:2 -o "$work/sweep/d-{n}.maa" --analyse \
  --band 14:14.4:3 --touchstone --z0 75 >/dev/null
for n in 1 2; do
  "$cli" analyse CGD -s FrequencyEdit=14.2 -s CGDDipoleCountEdit=$n --band 14:14.4:3 --z0 75 \
    --touchstone "$work/alone-$n.s${n}p" >/dev/null
  cmp "$work/alone-$n.s${n}p" "$work/sweep/d-$n.s${n}p"
done
"$python" - "$work" <<'PY'
import csv, json, sys
import numpy as np
import skrf

work = sys.argv[1]
failed = False


def check(label, got, want, tolerance):
    global failed
    if abs(got - want) > tolerance * abs(want):
        print(f"{label}: {got} read back, {want} reported", file=sys.stderr)
        failed = True


for z0 in (50, 75, 300):
    net = skrf.Network(f"{work}/one-{z0}.s1p")
    report = json.load(open(f"{work}/one-{z0}.json"))
    results = report["results"]
    assert len(results) == len(net.f) == 5, (len(results), len(net.f))
    assert float(net.z0[0, 0].real) == z0
    for k, entry in enumerate(results):
        check(f"Z0 {z0}, frequency", net.f[k] / 1e6, entry["frequency"], 1e-12)
        s = net.s[k, 0, 0]
        z = z0 * (1 + s) / (1 - s)
        source = entry["sources"][0]
        check(f"Z0 {z0}, {entry['frequency']} MHz", z, complex(source["r"], source["x"]), 1e-9)

net = skrf.Network(f"{work}/two.s2p")
report = json.load(open(f"{work}/two.json"))
assert net.nports == 2
z0 = float(net.z0[0, 0].real)
unit = np.eye(2)
for k, entry in enumerate(report["results"]):
    # Z = Z0 (1 + S)(1 − S)⁻¹ (the reader's own conversion fails with the NumPy of some systems).
    z = z0 * (unit + net.s[k]) @ np.linalg.inv(unit - net.s[k])
    # Both sources are driven with 1 V in phase: I = Z⁻¹ V, and each source's impedance is V / I.
    currents = np.linalg.solve(z, np.array([1.0, 1.0]))
    for i, source in enumerate(entry["sources"]):
        check(f"two sources, {entry['frequency']} MHz, port {i + 1}", 1.0 / currents[i],
              complex(source["r"], source["x"]), 2e-3)
    check("reciprocity", z[0, 1], z[1, 0], 1e-9)

# The sweep's files, named in its manifest, give the impedance of its rows at the working frequency.
rows = list(csv.DictReader(open(f"{work}/sweep/sweep.csv")))
assert [row["touchstone"] for row in rows] == ["d-1.s1p", "d-2.s2p"], rows
for row in rows:
    net = skrf.Network(f"{work}/sweep/{row['touchstone']}")
    assert float(net.z0[0, 0].real) == 75
    k = list(net.f).index(14.2e6)
    ports = net.nports
    unit = np.eye(ports)
    z = 75 * (unit + net.s[k]) @ np.linalg.inv(unit - net.s[k])
    currents = np.linalg.solve(z, np.ones(ports))
    check(f"sweep point {row['n']}", 1.0 / currents[0], complex(float(row["r"]), float(row["x"])), 2e-5)
sys.exit(1 if failed else 0)
PY
echo "Touchstone read back by scikit-rf"

#include "common/dxf_import/lettore_dxf.h"

#include <algorithm>
#include <charconv>

#include "common/records/stato_sezione.h"
#include "runtime/files.h"
#include "runtime/numbers.h"

namespace dunor {

namespace {

std::optional<int> codice_di(std::string_view riga) {
    while (!riga.empty() && (riga.front() == ' ' || riga.front() == '\t')) riga.remove_prefix(1);
    while (!riga.empty() && (riga.back() == ' ' || riga.back() == '\t')) riga.remove_suffix(1);
    if (!riga.empty() && riga.front() == '+') riga.remove_prefix(1);
    int v = 0;
    const auto [fine, err] = std::from_chars(riga.data(), riga.data() + riga.size(), v);
    if (riga.empty() || err != std::errc() || fine != riga.data() + riga.size()) return std::nullopt;
    return v;
}

const std::string* riga_valore(RigheDXF& f) {
    if (f.finite()) return nullptr;
    return &f.righe[f.prossima++];
}

std::optional<double> numero_di(RigheDXF& f) {
    const std::string* r = riga_valore(f);
    if (!r) return std::nullopt;
    return rt::try_number(*r, '.');
}

bool inizia_con_segno(const std::string& s) {
    return !s.empty() && (s.front() == '*' || s.front() == '$');
}

}  // namespace

RigheDXF RigheDXF::da_testo(std::string_view contenuto) {
    RigheDXF f;
    // A DXF of a few megabytes holds about a million short lines: room for them once.
    f.righe.reserve(static_cast<std::size_t>(std::count(contenuto.begin(), contenuto.end(), '\n')) + 1);
    std::size_t inizio = 0;
    while (inizio < contenuto.size()) {
        std::size_t fine = contenuto.find('\n', inizio);
        if (fine == std::string_view::npos) fine = contenuto.size();
        std::string_view riga = contenuto.substr(inizio, fine - inizio);
        if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
        f.righe.emplace_back(riga);
        inizio = fine + 1;
    }
    return f;
}

EsitoGruppoDXF LeggiGruppoDXF(RigheDXF& f, int& codice, std::optional<int>& sospeso,
                              std::string& testo, double& x, double& y) {
    if (sospeso) {
        codice = *sospeso;
        sospeso.reset();
    } else {
        const std::string* r = riga_valore(f);
        if (!r) return EsitoGruppoDXF::FineFile;
        const auto c = codice_di(*r);
        if (!c) return EsitoGruppoDXF::NonValido;
        codice = *c;
    }
    const int c = codice;
    if (c < 10 || c == 999) {
        const std::string* r = riga_valore(f);
        if (!r) return EsitoGruppoDXF::NonValido;
        testo = *r;
        return EsitoGruppoDXF::Letto;
    }
    if ((c >= 38 && c <= 59) || (c >= 80 && c <= 209) || (c >= 220 && c <= 400)) {
        return riga_valore(f) ? EsitoGruppoDXF::Letto : EsitoGruppoDXF::NonValido;
    }
    if (c >= 60 && c <= 79) return numero_di(f) ? EsitoGruppoDXF::Letto : EsitoGruppoDXF::NonValido;
    if (inizia_con_segno(testo)) {
        return riga_valore(f) ? EsitoGruppoDXF::Letto : EsitoGruppoDXF::NonValido;
    }
    if ((c >= 10 && c <= 19) || (c >= 210 && c <= 219)) {
        const auto vx = numero_di(f);
        if (!vx) return EsitoGruppoDXF::NonValido;
        const std::string* r = riga_valore(f);
        if (!r || codice_di(*r) != c + 10) return EsitoGruppoDXF::NonValido;
        const auto vy = numero_di(f);
        if (!vy) return EsitoGruppoDXF::NonValido;
        // Z is optional: a code other than this one + 20 belongs to the next group.
        if (const std::string* rz = riga_valore(f)) {
            const auto cz = codice_di(*rz);
            if (!cz) return EsitoGruppoDXF::NonValido;
            if (*cz == c + 20) {
                if (!numero_di(f)) return EsitoGruppoDXF::NonValido;
            } else {
                sospeso = *cz;
            }
        }
        x = *vx;
        y = *vy;
        return EsitoGruppoDXF::Punto;
    }
    return EsitoGruppoDXF::NonValido;
}

PuntiDXF LeggiPuntiDXF(std::string_view contenuto) {
    RigheDXF f = RigheDXF::da_testo(contenuto);
    PuntiDXF punti;
    int codice = 0;
    std::optional<int> sospeso;
    std::string testo;
    double x = 0, y = 0;
    auto gruppo = [&] { return LeggiGruppoDXF(f, codice, sospeso, testo, x, y); };

    // Sections up to ENTITIES; a file without one ends here, refused.
    for (;;) {
        EsitoGruppoDXF e = gruppo();
        if (e == EsitoGruppoDXF::FineFile || e == EsitoGruppoDXF::NonValido) return punti;
        if (e != EsitoGruppoDXF::Letto || codice != 0 || testo != "SECTION") continue;
        e = gruppo();
        if (e == EsitoGruppoDXF::FineFile || e == EsitoGruppoDXF::NonValido) return punti;
        if (testo == "ENTITIES") break;
    }
    // Entities up to ENDSEC. Only the start (10) and end (11) of a LINE are kept: the points of
    // other entities (a circle's centre, an extrusion direction) are no vertices of the outline.
    bool in_linea = false;
    for (;;) {
        const EsitoGruppoDXF e = gruppo();
        if (e == EsitoGruppoDXF::FineFile || e == EsitoGruppoDXF::NonValido) return punti;
        if (e == EsitoGruppoDXF::Punto) {
            if (in_linea && (codice == 10 || codice == 11)) {
                punti.x.push_back(x);
                punti.y.push_back(y);
            }
            continue;
        }
        if (codice != 0) continue;
        if (testo == "ENDSEC") break;
        in_linea = testo == "LINE";
    }
    punti.valido = true;
    return punti;
}

ContornoDXF ConcatenaSegmenti(const std::vector<double>& x, const std::vector<double>& y) {
    ContornoDXF contorno;
    const std::size_t n_punti = std::min(x.size(), y.size());
    if (n_punti % 2 != 0 || x.size() != y.size() || n_punti / 2 < 3) return contorno;
    const std::size_t segmenti = n_punti / 2;
    std::vector<double> rx(n_punti), ry(n_punti);
    for (std::size_t i = 0; i < n_punti; ++i) {
        rx[i] = rt::round_decimal(x[i], 4);
        ry[i] = rt::round_decimal(y[i], 4);
    }

    // The index of end points: the points sorted by their rounded coordinates, so that the
    // points that are the same stand together (a group), each group in point order, which is
    // segment order with a segment's start before its end.
    std::vector<std::size_t> ordinati(n_punti);
    for (std::size_t i = 0; i < n_punti; ++i) ordinati[i] = i;
    auto prima = [&](std::size_t a, std::size_t b) {
        if (rx[a] != rx[b]) return rx[a] < rx[b];
        if (ry[a] != ry[b]) return ry[a] < ry[b];
        return a < b;
    };
    std::sort(ordinati.begin(), ordinati.end(), prima);
    std::vector<std::size_t> gruppo(n_punti);  // point -> its group
    std::vector<std::size_t> inizio_gruppo;    // group -> its first place in ordinati
    for (std::size_t j = 0; j < n_punti; ++j) {
        const std::size_t p = ordinati[j];
        if (j == 0 || rx[p] != rx[ordinati[j - 1]] || ry[p] != ry[ordinati[j - 1]]) inizio_gruppo.push_back(j);
        gruppo[p] = inizio_gruppo.size() - 1;
    }
    const std::size_t gruppi = inizio_gruppo.size();
    inizio_gruppo.push_back(n_punti);
    auto uguali = [&](std::size_t a, std::size_t b) { return gruppo[a] == gruppo[b]; };

    std::vector<bool> usato(segmenti, false);
    std::vector<std::size_t> catena{0, 1};  // indices of points
    usato[0] = true;
    // Where each group's scan resumes: the places before it hold only used segments.
    std::vector<std::size_t> cursore(inizio_gruppo.begin(), inizio_gruppo.end() - 1);
    // Each step appends the far end of the unused segment of lowest number that touches the last
    // vertex (its start tried before its end); a step that finds none means the outline is open.
    while (catena.size() < segmenti) {
        const std::size_t g = gruppo[catena.back()];
        std::size_t& c = cursore[g];
        while (c < inizio_gruppo[g + 1] && usato[ordinati[c] / 2]) ++c;
        if (c == inizio_gruppo[g + 1]) return contorno;
        const std::size_t p = ordinati[c];
        catena.push_back(p ^ 1);  // the segment's other end
        usato[p / 2] = true;
    }
    // The one segment left must close the outline back to its first vertex.
    std::size_t resto = 0;
    while (usato[resto]) ++resto;
    const std::size_t primo = catena.front(), ultimo = catena.back();
    const bool chiude = (uguali(2 * resto, ultimo) && uguali(2 * resto + 1, primo)) ||
                        (uguali(2 * resto + 1, ultimo) && uguali(2 * resto, primo));
    if (!chiude) return contorno;
    std::vector<bool> visto(gruppi, false);
    for (std::size_t p : catena) {
        if (visto[gruppo[p]]) return contorno;  // a vertex reached twice
        visto[gruppo[p]] = true;
    }

    for (std::size_t p : catena) {
        contorno.x.push_back(rx[p]);
        contorno.y.push_back(ry[p]);
    }
    contorno.chiuso = true;
    return contorno;
}

namespace {

void rifiuta() {
    ImportazioneDXF.ErroreDXF = true;
    ImportazioneDXF.MessaggioDXF = std::string(kDXFNonValido);
}

void scrivi_poligono(const std::vector<double>& x, const std::vector<double>& y) {
    auto& s = SezioneVerifica;
    const long n = static_cast<long>(x.size());
    s.XPoligono.redim(1, n);
    s.YPoligono.redim(1, n);
    for (long i = 1; i <= n; ++i) {
        s.XPoligono(i) = x[i - 1];
        s.YPoligono(i) = y[i - 1];
    }
    s.NumVerticiPoligono = static_cast<int>(n);
}

}  // namespace

void LeggiFileDXF() {
    ImportazioneDXF.ErroreDXF = false;
    ImportazioneDXF.MessaggioDXF.clear();
    const std::string contenuto = rt::read_file(ImportazioneDXF.PercorsoDXFImport);
    const PuntiDXF punti = LeggiPuntiDXF(contenuto);
    // A file whose lines make no closed outline is refused here, before the raw points replace
    // the section the user has.
    if (!punti.valido || !ConcatenaSegmenti(punti.x, punti.y).chiuso) return rifiuta();
    scrivi_poligono(punti.x, punti.y);
}

void OrdinaVerticiSezione() {
    const auto& s = SezioneVerifica;
    std::vector<double> x, y;
    for (long i = 1; i <= s.NumVerticiPoligono; ++i) {
        x.push_back(s.XPoligono(i));
        y.push_back(s.YPoligono(i));
    }
    const ContornoDXF contorno = ConcatenaSegmenti(x, y);
    if (!contorno.chiuso) return rifiuta();
    scrivi_poligono(contorno.x, contorno.y);
}

}  // namespace dunor

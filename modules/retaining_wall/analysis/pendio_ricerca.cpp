#include "modules/retaining_wall/analysis/pendio_ricerca.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "modules/retaining_wall/analysis/pendio_bishop.h"

namespace dunor {

namespace {

constexpr double kPassoRaggio = 20;

struct Contesto {
    const GeometriaPendio& g;
    ParametriBishop bishop;
    const RichiamoPendio& richiamo;
    EventoPendio evento;  // condition and node counters
};

// The best circle so far by its numbers only: its slices are built again once the search is
// over, so that the search holds no more than the slices of the circle it is trying.
struct Migliore {
    bool Valido = false;
    double Fs = 0;
    int Nodo = 0;
    NodoPendio Dati;
};

bool Avvisa(const Contesto& c, const EventoPendio& e) { return !c.richiamo || c.richiamo(e); }

// The circles at one centre. Returns false when the run must end (stop or error in esito).
bool CercaNodo(Contesto& c, double xc, double yc, NodoPendio& nodo, EsitoPendio& esito) {
    const GeometriaPendio& g = c.g;
    nodo = NodoPendio{};
    nodo.Xc = xc;
    nodo.Yc = yc;
    double r0 = 0;
    for (const PuntoPendio& p : g.SpigoliFondazione()) r0 = std::max(r0, std::hypot(p.x - xc, p.y - yc));
    const double fondo = -g.FondoStrato(g.NumStrati());
    double migliore = 999;
    SalitePendio salite;
    for (int s = 1;; ++s) {
        const double r = r0 + kPassoRaggio * (s - 1);
        if (yc - r < fondo) break;  // below the last layer's working bottom
        const UscitaMonte q = PuntoQ(g, xc, yc, r);
        if (!q.Trovata) continue;
        CerchioPendio cerchio = ValoriStrip(g, xc, yc, r, q);
        if (cerchio.Stato == CerchioPendio::Esito::StrisceTroppoLarghe ||
            cerchio.Stato == CerchioPendio::Esito::TroppeStrisce) {
            esito.Esito = EsitoPendio::Stato::Errore;
            esito.Messaggio =
                cerchio.Stato == CerchioPendio::Esito::TroppeStrisce ? kMsgTroppeStrisce : kMsgStrisceLarghe;
            return false;
        }
        EsitoBishop b;
        if (cerchio.Stato == CerchioPendio::Esito::Valido) {
            c.bishop.Raggio = r;
            b = FattoreBishop(cerchio.Strisce, c.bishop);
        }
        EventoPendio e = c.evento;
        e.Evento = EventoPendio::Tipo::Cerchio;
        e.Xc = xc;
        e.Yc = yc;
        e.Raggio = r;
        e.Cerchio = &cerchio;
        e.Superficie = s;
        e.FsValido = b.Valido;
        e.Fs = b.Fs;
        if (!Avvisa(c, e)) {
            esito.Esito = EsitoPendio::Stato::Interrotta;
            return false;
        }
        if (!b.Valido) continue;  // no candidate: no rise counted, the radius grows
        if (b.Fs < migliore) {
            migliore = b.Fs;
            nodo.Valido = true;
            nodo.Fs = b.Fs;
            nodo.Raggio = r;
            nodo.Superficie = s;
            nodo.NumStrisce = static_cast<int>(cerchio.Strisce.size()) - 1;
            nodo.Xq = cerchio.Xq;
            nodo.Yq = cerchio.Yq;
            nodo.Xv = cerchio.Xv;
            nodo.Yv = cerchio.Yv;
            nodo.AngoloValle = cerchio.AngoloValle;
            nodo.AngoloMonte = cerchio.AngoloMonte;
        }
        if (!cerchio.ProseguiRaggi) break;
        if (salite.Aggiungi(b.Fs)) break;
    }
    return true;
}

bool CercaGriglia(Contesto& c, int numero, GrigliaPendio& griglia, Migliore& min, EsitoPendio& esito) {
    griglia.Nodi.assign(static_cast<std::size_t>(griglia.NodiH * griglia.NodiV), NodoPendio{});
    min = Migliore{};
    for (int i = 1; i <= griglia.NodiV; ++i)
        for (int j = 1; j <= griglia.NodiH; ++j) {
            const int k = (i - 1) * griglia.NodiH + j;
            const double xc = griglia.X0 - griglia.MagliaX * (j - 1);
            const double yc = griglia.Y0 + griglia.MagliaY * (i - 1);
            ++c.evento.Nodo;
            EventoPendio e = c.evento;
            e.Evento = EventoPendio::Tipo::Nodo;
            e.Griglia = numero;
            e.Xc = xc;
            e.Yc = yc;
            e.GrigliaCorrente = &griglia;
            c.evento.Griglia = numero;
            if (!Avvisa(c, e)) {
                esito.Esito = EsitoPendio::Stato::Interrotta;
                return false;
            }
            NodoPendio& nodo = griglia.Nodi[static_cast<std::size_t>(k - 1)];
            if (!CercaNodo(c, xc, yc, nodo, esito)) return false;
            // Strictly smaller: the lowest node number wins a tie.
            if (nodo.Valido && (!min.Valido || nodo.Fs < min.Fs)) {
                min.Valido = true;
                min.Fs = nodo.Fs;
                min.Nodo = k;
                min.Dati = nodo;
            }
        }
    return true;
}

double Fattore(double v, double difetto) { return v > 0 ? v : difetto; }

}  // namespace

DatiPendio DatiPendioDa(const DatiMuro& m) {
    DatiPendio d;
    d.AltezzaMuro = m.AltezzaMuro;
    d.SpessoreTesta = m.SpessoreTesta;
    d.SpessorePiede = m.SpessorePiede;
    d.PendenzaInterna = m.PendenzaInterna;
    d.PendenzaEsterna = m.PendenzaEsterna;
    d.LarghezzaFondazione = m.LarghezzaFondazione;
    d.LarghezzaSbalzoMonte = m.LarghezzaSbalzoMonte;
    d.AltezzaFondValle = m.AltezzaFondValle;
    d.AltezzaFondCentro = m.AltezzaFondCentro;
    d.AltezzaFondMonte = m.AltezzaFondMonte;
    d.ProfonditaPosa = m.ProfonditaPosa;
    d.Sperone = m.Sperone == 1;
    d.PosizioneSperone = m.PosizioneSperone;
    d.LunghezzaSperone = m.LunghezzaSperone;
    d.SpessoreSperoneIncastro = m.SpessoreSperoneIncastro;
    d.SpessoreSperoneEstremita = m.SpessoreSperoneEstremita;
    d.PesoSpecificoMuro = m.PesoSpecificoMuro;
    for (int i = 1; i <= m.NumStrati && i < static_cast<int>(m.Strati.size()); ++i) {
        const StratoTerreno& s = m.Strati[static_cast<std::size_t>(i)];
        d.Strati.push_back({s.AltezzaStrato, s.PesoSpecifico, s.PesoSaturo, s.AngoloAttrito, s.Coesione});
    }
    for (int i = 1; i <= m.NumLatiProfilo; ++i) {
        auto at = [&](const std::vector<double>& v) {
            return i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : 0.0;
        };
        d.Profilo.push_back({at(m.LatoLx), at(m.LatoDh), at(m.LatoQ)});
    }
    d.Falda = m.Falda == 1;
    d.ProfonditaFalda = m.ProfonditaFalda;
    d.ForzaVerticaleTesta = m.ForzaVerticaleTesta;
    d.DistanzaFv = m.DistanzaFv;
    d.GammaTanPhi = Fattore(m.CoeffStatici.GammaTanPhi[kSetA2M2], 1);
    d.GammaCoesione = Fattore(m.CoeffStatici.GammaCoesione[kSetA2M2], 1);
    d.GammaR = Fattore(m.CoeffStatici.GammaR[kVerStabilitaGlobale], 1);
    d.KhSito = m.KhSito;
    d.KvSito = m.KvSito;
    d.AmpiezzaStrisce = m.AmpiezzaStrisce;
    d.GrigliaX = m.GrigliaX;
    d.GrigliaY = m.GrigliaY;
    d.MagliaX = m.MagliaX;
    d.MagliaY = m.MagliaY;
    d.NodiH1 = m.NodiH1;
    d.NodiV1 = m.NodiV1;
    d.GrigliaSecondaria = m.GrigliaSecondaria == 1;
    d.NodiH2 = m.NodiH2;
    d.NodiV2 = m.NodiV2;
    d.AnalisiSismica = m.AnalisiSismica == 1;
    return d;
}

std::vector<int> CondizioniDaAnalizzare(const DatiPendio& d) {
    if (d.AnalisiSismica) return {2, 1, 0};
    return {0};
}

EsitoPendio StabPendio(const DatiPendio& d, int condizione, CondizionePendio& out, const RichiamoPendio& richiamo,
                       int indice, int numCondizioni) {
    EsitoPendio esito;
    out = CondizionePendio{};
    if (!(d.AmpiezzaStrisce >= kAmpiezzaStrisceMinima)) {
        esito.Esito = EsitoPendio::Stato::Errore;
        esito.Messaggio = kMsgAmpiezzaStrisce;
        return esito;
    }
    if (d.Strati.empty()) {
        esito.Esito = EsitoPendio::Stato::Errore;
        esito.Messaggio = kMsgNessunaSuperficie;
        return esito;
    }
    const GeometriaPendio g(d);
    Contesto c{g, {}, richiamo, {}};
    c.bishop.Strati = ResistenzeStrati(d);
    c.bishop.GammaR = d.GammaR > 0 ? d.GammaR : 1;
    c.bishop.Sismica = condizione != 0;
    c.bishop.F = condizione == 1 ? 1 + d.KvSito : condizione == 2 ? 1 - d.KvSito : 1;
    c.bishop.Kh = condizione != 0 ? d.KhSito : 0;
    c.evento.Condizione = condizione;
    c.evento.IndiceCondizione = indice;
    c.evento.NumCondizioni = numCondizioni;
    const int nh1 = std::clamp(d.NodiH1, 1, 15), nv1 = std::clamp(d.NodiV1, 1, 15);
    const int nh2 = std::clamp(d.NodiH2, 2, 9), nv2 = std::clamp(d.NodiV2, 2, 9);
    c.evento.NumNodi = nh1 * nv1 + (d.GrigliaSecondaria ? nh2 * nv2 : 0);

    EventoPendio inizio = c.evento;
    inizio.Evento = EventoPendio::Tipo::Condizione;
    if (!Avvisa(c, inizio)) {
        esito.Esito = EsitoPendio::Stato::Interrotta;
        esito.CondizioneInterrotta = condizione;
        return esito;
    }

    CondizionePendio r;
    r.Griglia1 = {d.GrigliaX, d.GrigliaY, d.MagliaX, d.MagliaY, nh1, nv1, {}};
    Migliore m1, m2;
    if (!CercaGriglia(c, 1, r.Griglia1, m1, esito)) {
        esito.CondizioneInterrotta = condizione;
        return esito;
    }
    if (!m1.Valido) {
        esito.Esito = EsitoPendio::Stato::Errore;
        esito.Messaggio = kMsgNessunaSuperficie;
        return esito;
    }
    r.FsMinGriglia1 = m1.Fs;
    r.NodoMinGriglia1 = m1.Nodo;
    const Migliore* critico = &m1;
    int griglia = 1;
    if (d.GrigliaSecondaria) {
        const double mx2 = d.MagliaX / (nh2 - 1), my2 = d.MagliaY / (nv2 - 1);
        double x0 = m1.Dati.Xc + mx2, y0 = m1.Dati.Yc - my2;
        if (y0 < 0) x0 = y0 = 0;
        r.Secondaria = true;
        r.Griglia2 = {x0, y0, mx2, my2, nh2, nv2, {}};
        if (!CercaGriglia(c, 2, r.Griglia2, m2, esito)) {
            esito.CondizioneInterrotta = condizione;
            return esito;
        }
        if (m2.Valido) {
            r.FsMinGriglia2 = m2.Fs;
            r.NodoMinGriglia2 = m2.Nodo;
            // The secondary grid replaces the primary minimum only when it is smaller.
            if (m2.Fs < m1.Fs) {
                critico = &m2;
                griglia = 2;
            }
        }
    }
    const NodoPendio& n = critico->Dati;
    r.Calcolata = true;
    r.FsMin = n.Fs;
    r.NodoCritico = critico->Nodo;
    r.GrigliaCritica = griglia;
    r.XcCritico = n.Xc;
    r.YcCritico = n.Yc;
    r.RaggioCritico = n.Raggio;
    r.SuperficieCritica = n.Superficie;
    r.NumStrisceCritico = n.NumStrisce;
    r.XqCritico = n.Xq;
    r.YqCritico = n.Yq;
    r.XvCritico = n.Xv;
    r.YvCritico = n.Yv;
    r.AngoloValleCritico = n.AngoloValle;
    r.AngoloMonteCritico = n.AngoloMonte;
    // The critical circle's slices, built again as the search built them.
    r.Strisce = ValoriStrip(g, n.Xc, n.Yc, n.Raggio, PuntoQ(g, n.Xc, n.Yc, n.Raggio)).Strisce;
    out = std::move(r);
    return esito;
}

EsitoPendio VerificaPendio(const DatiPendio& d, RisultatiPendio& r, const RichiamoPendio& richiamo,
                           const std::function<void(int, bool)>& dopoCondizione) {
    EsitoPendio esito;
    if (!(d.AmpiezzaStrisce >= kAmpiezzaStrisceMinima)) {
        esito.Esito = EsitoPendio::Stato::Errore;
        esito.Messaggio = kMsgAmpiezzaStrisce;
        return esito;
    }
    const std::vector<int> ordine = CondizioniDaAnalizzare(d);
    for (int k : ordine) r.Condizioni[static_cast<std::size_t>(k)] = CondizionePendio{};
    const int n = static_cast<int>(ordine.size());
    for (int i = 0; i < n; ++i) {
        const int k = ordine[static_cast<std::size_t>(i)];
        esito = StabPendio(d, k, r.Condizioni[static_cast<std::size_t>(k)], richiamo, i + 1, n);
        if (dopoCondizione) dopoCondizione(k, esito.Esito == EsitoPendio::Stato::Completata);
        if (esito.Esito != EsitoPendio::Stato::Completata) return esito;
    }
    r.PendioVerificato = true;
    return esito;
}

}  // namespace dunor

#include "modules/stair_slab/report/scala_capitoli.h"

#include <array>
#include <cmath>
#include <functional>

#include "common/report/relazione_scala.h"
#include "modules/stair_slab/report/scala_formati.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

const std::string kM3 = "/m\xC2\xB3)";
const std::string kM2 = "/m\xC2\xB2] ";
const std::string kPunto = "\xC2\xB7";
// The same signs inside a table cell's group, which goes into the RTF as it stands.
const std::string kM2Cella = "/m\\'b2] ";
const std::string kPuntoCella = "\\'b7";

int L(const std::string& s) { return static_cast<int>(rt::len(s)); }

// The array's value at index i, 0 outside it (a stretch the run did not sample).
double at(const std::vector<double>& v, long i) {
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : 0.0;
}

std::string senza_spazi(const std::string& s) {
    std::string t;
    for (char ch : s)
        if (ch != ' ') t += ch;
    return t;
}

}  // namespace

CapitoliScala::CapitoliScala(platform::RichTextBox& box, const ContestoRelazioneScala& c, const char* tag)
    : ScrittoreRelazione(box, c, tag), c(c), r(*c.Risultati), d(c.Risultati->Calcolo.dati), font_(c.Font) {}

void CapitoliScala::didascalia(const std::string& titolo) {
    ++NumTabella;
    didascalia_ = "Tab. " + std::to_string(NumTabella) + titolo;
    ScriviDidascaliaTabella(box, didascalia_);
    corsivo(false);
}

void CapitoliScala::tabella(const TableCells& T, int R, int C, const std::string& larghezze) {
    Scritte.push_back({didascalia_, T, C, R});
    ScriviTabellaRTF(font_, box, R, C, T, "L", "L", larghezze);
    sinistra();
}

// ---- geometry ------------------------------------------------------------------------------

void CapitoliScala::CreaRTF_Geometria() {
    grassetto(true);
    testo("Geometria scala");
    acapo(1);
    grassetto(false);
    acapo(1);
    didascalia(" - Geometria");
    const TableCells T =
        TabellaGeometriaScala(TrattiGeometriaScala(d.LuceSbalzoSx, d.LucePianerottoloSx, d.LuceRampa, d.LucePianerottoloDx,
                                                   d.LuceSbalzoDx),
                              d.AltezzaSolaio, d.MomentoInerzia);
    tabella(T, T.rows(), 4, std::string(kLarghezzeGeometriaScala));
    acapo(2);
}

// ---- load analysis -------------------------------------------------------------------------

void CapitoliScala::riga_strato(const std::string& etichetta, const std::string& ped, const std::string& geometria,
                                double peso_specifico, double valore) {
    const std::string u = cornice.SistemaUniMis == "SI" ? "daN" : "kg";
    testo(etichetta + " (G");
    pedice(ped);
    testo(geometria);
    simbolo("g");
    testo("=" + SempliceScala(peso_specifico) + " " + u + kM3 + "\t" + cornice.UMForza + kM2 + F(valore, "0.0"));
    acapo(1);
}

void CapitoliScala::strati(bool rampa) {
    const CarichiStrato& k = (rampa ? c.CarichiRampa : c.CarichiPianerottolo).carichi;
    const FinitureScala& f = c.Finiture;
    const double H = d.AltezzaSolaio, s = d.SpessoreSoletta, bw = d.LarghezzaTravetto, i = d.InterasseTravetti;
    const double gc = kPesoSpecClsScala;
    double g1 = 0, g2 = 0;
    if (d.SolaioAlleggerito == 1) {
        riga_strato("Soletta", "1", "; spes=" + SempliceScala(s) + " cm; ", gc, k.soletta);
        riga_strato("Nervatura", "1", "; spes=" + InteroODecimaleScala(bw) + " cm; alt=" + SempliceScala(H - s) + " cm; ",
                    gc, k.travetti);
        riga_strato("Laterizi", "1", "; " + SempliceScala(i - bw) + "x" + SempliceScala(H - s) + " cm; ",
                    kPesoSpecPignatte, k.laterizi);
        g1 = k.soletta + k.travetti + k.laterizi;
    } else {
        riga_strato("Solaio", "1", "; alt=" + SempliceScala(H) + " cm; ", gc, k.soletta_piena);
        g1 = k.soletta_piena;
    }
    if (rampa) {
        riga_strato("Gradini", "1",
                    "; a=" + SempliceScala(d.AlzataGradino) + " cm; p=" + SempliceScala(d.PedataGradino) + " cm; ", gc,
                    k.gradini);
        g1 += k.gradini;
    }
    // Only the finishes shown count, on G2 when they are non-structural.
    const bool non_strutturali = f.tipo_carico_finiture == 2;
    const std::string ped = non_strutturali ? "2" : "1";
    const auto finitura = [&](bool si, const char* nome, double spess, double ps, double valore) {
        if (!si) return;
        riga_strato(nome, ped, "; spes=" + SempliceScala(spess) + " cm; ", ps, valore);
        (non_strutturali ? g2 : g1) += valore;
    };
    finitura(f.massetto, "Massetto", f.spess_massetto, f.ps_massetto, k.massetto);
    finitura(f.intonaco, "Intonaco", f.spess_intonaco, f.ps_intonaco, k.intonaco);
    finitura(f.pavimento, "Pavimento", f.spess_pavimento, f.ps_pavimento, k.pavimento);
    acapo(1);
    testo("Totale carichi strutturali per unit\xC3\xA0 di superficie (G");
    pedice("1");
    testo(")\t" + cornice.UMForza + kM2 + F(g1, "0.0"));
    acapo(1);
    testo("Totale carichi non strutturali per unit\xC3\xA0 di superficie (G");
    pedice("2");
    testo(")\t" + cornice.UMForza + kM2 + F(g2, "0.0"));
    acapo(1);
    acapo(2);
}

void CapitoliScala::Relaz_AnalisiCarichi() {
    tab(c.PosTabRelazione - (cornice.SistemaUniMis == "SI" ? 55 : 45));
    grassetto(true);
    testo(d.SolaioAlleggerito == 1 ? "Analisi dei carichi (solaio alleggerito)" : "Analisi dei carichi (solaio pieno)");
    acapo(1);
    grassetto(false);
    acapo(1);
    corsivo(true);
    testo(" Rampa (Rif.: schema orizzontale)");
    acapo(1);
    corsivo(false);
    strati(true);
    corsivo(true);
    testo(" Pianerottoli e sbalzi");
    acapo(1);
    corsivo(false);
    strati(false);
}

// ---- combinations and actions --------------------------------------------------------------

std::vector<CapitoliScala::TrattoCarichi> CapitoliScala::tratti_carichi() const {
    std::vector<TrattoCarichi> t;
    if (d.LuceSbalzoSx > 0) t.push_back({"sbalzo sx", true});
    if (d.LucePianerottoloSx > 0) t.push_back({"Pianerottolo sx", true});
    t.push_back({"Rampa", false});
    if (d.LucePianerottoloDx > 0) t.push_back({"Pianerottolo dx", true});
    if (d.LuceSbalzoDx > 0) t.push_back({"Sbalzo dx", true});
    return t;
}

std::string CapitoliScala::tratto_di(double x) const {
    if (x < 0) return "Sbalzo sx";
    if (x <= d.LucePianerottoloSx) return "Pianerottolo sx";
    if (x < d.LuceComplessiva - d.LucePianerottoloDx) return "Rampa";
    if (x <= d.LuceComplessiva) return "Pianerottolo dx";
    return "Sbalzo dx";
}

void CapitoliScala::CreaRTF_Azioni() {
    const bool si = cornice.SistemaUniMis == "SI";
    grassetto(true);
    testo("Combinazioni dei carichi");
    acapo(1);
    grassetto(false);
    acapo(1);
    const auto blocco = [&](const char* titolo, const std::function<void()>& formula) {
        testo(titolo);
        acapo(2);
        testo("       Q");
        pedice("d");
        testo(" = ");
        formula();
        acapo(2);
    };
    const auto permanenti = [&] {
        testo("G");
        pedice("1");
        testo(" + G");
        pedice("2");
        testo(" + ");
    };
    blocco("Combinazione fondamentale (SLU)", [&] {
        simbolo("g");
        pedice("G1");
        testo(kPunto + "G");
        pedice("1");
        testo(" + ");
        simbolo("g");
        pedice("G2");
        testo(kPunto + "G");
        pedice("2");
        testo(" + ");
        simbolo("g");
        pedice("Q1");
        testo(kPunto + "Q");
        pedice("k1");
    });
    blocco("Combinazione caratteristica rara (SLE)", [&] {
        permanenti();
        testo("Q");
        pedice("k1");
    });
    const auto psi = [&](const char* ped) {
        permanenti();
        simbolo("y");
        pedice(ped);
        testo(kPunto + "Q");
        pedice("k1");
    };
    blocco("Combinazione frequente (SLE)", [&] { psi("11"); });
    blocco("Combinazione quasi permanente (SLE)", [&] { psi("21"); });
    if (d.AzioneSismica == 1)
        blocco("Combinazione sismica (SLU ed SLE)", [&] {
            testo("E + ");
            psi("21");
        });

    // The partial factors of the loads that are not 0. The concentrated actions are the boxes
    // "Forza conc. … non strutturale (G2)": non-structural loads with the factors of G2.
    tab(c.PosTabRelazione + 10);
    corsivo(true);
    acapo(1);
    corsivo(false);
    testo("  Coefficienti parziali per le azioni");
    acapo(1);
    struct Fattore {
        double carico;
        const char* testo;
        const char* ped;
        int favorevole;
        double gamma;
        const char* ped_gamma;
    };
    const Fattore fattori[] = {
        {d.CaricoG1Pianerottolo, "Carico strutturale pianerottoli G", "1", kFavG1Pianerottolo, r.GammaG1Pianerottolo, "G1"},
        {d.CaricoG2Pianerottolo, "Carico non strutturale pianerottoli G", "2", kFavG2Pianerottolo, r.GammaG2Pianerottolo,
         "G2"},
        {d.CaricoG1Rampa, "Carico strutturale rampa G", "1", kFavG1Rampa, r.GammaG1Rampa, "G1"},
        {d.CaricoG2Rampa, "Carico non strutturale rampa G", "2", kFavG2Rampa, r.GammaG2Rampa, "G2"},
        {d.CaricoVariabile, "Carico variabile Q", "k1", kFavQ, r.GammaQ, "Q1"},
        {d.ForzaF1, "Carico non strutturale F", "1", kFavF1, r.GammaF[0], "F1"},
        {d.ForzaF2, "Carico non strutturale F", "2", kFavF2, r.GammaF[1], "F2"},
        {d.MomentoM1, "Carico non strutturale M", "1", kFavM1, r.GammaM[0], "M1"},
        {d.MomentoM2, "Carico non strutturale M", "2", kFavM2, r.GammaM[1], "M2"},
    };
    for (const Fattore& f : fattori) {
        if (f.carico == 0) continue;
        testo(f.testo);
        pedice(f.ped);
        testo(std::string(" ") + (d.Favorevole[static_cast<std::size_t>(f.favorevole)] == 1 ? "favorevole" : "sfavorevole") +
              " (");
        simbolo("g");
        pedice(f.ped_gamma);
        testo(")\t" + rt::number_text(f.gamma));
        acapo(1);
    }
    acapo(1);
    corsivo(true);
    testo("  Coefficienti di combinazione");
    acapo(1);
    corsivo(false);
    for (const auto& [ped, valore] : {std::pair{"1j", r.Opzioni.Psi1}, std::pair{"2j", r.Opzioni.Psi2}}) {
        testo("Carichi categoria C - Ambienti suscettibili di affollamento (");
        simbolo("y");
        pedice(ped);
        testo(")\t" + rt::number_text(valore));
        acapo(1);
    }
    acapo(1);
    acapo(2);

    grassetto(true);
    testo(d.AzioneSismica == 1 ? "Valori caratteristici e di calcolo delle azioni statiche"
                               : "Valori caratteristici e di calcolo (SLU) delle azioni");
    acapo(1);
    grassetto(false);
    acapo(1);
    acapo(2);

    // The distributed loads by stretch: the cantilevers and landings carry the landings' loads.
    const std::vector<TrattoCarichi> tratti = tratti_carichi();
    {
        didascalia(" - Valori caratteristici e di calcolo dei carichi distribuiti");
        const int R = 3 + static_cast<int>(tratti.size());
        TableCells T(8, R);
        const char* titoli[] = {"Tratto}13", "G\\dn5\\fs12 1,perm\\dn0\\b0 }5", "G\\dn5\\fs12 2,perm\\dn0\\b0 }5",
                                "Q\\dn5\\fs12 k1,var\\dn0\\b0 }5", "q\\dn5\\fs12 d,SLU\\dn0\\b0 }5",
                                "q\\dn5\\fs12 d,rara\\dn0\\b0 }5", "q\\dn5\\fs12 d,freq\\dn0\\b0 }5",
                                "q\\dn5\\fs12 d,q.p.\\dn0\\b0 }5"};
        for (int k = 0; k < 8; ++k) T(k + 1, 1) = std::string("{\\f1\\fs17 ") + titoli[k];
        T(1, 2) = "\r";
        for (int k = 2; k <= 8; ++k) T(k, 2) = CellaScala(rt::trim(cornice.UMForza) + kM2Cella, si ? 3 : 4);
        T(8, 3) = "\r";
        for (std::size_t t = 0; t < tratti.size(); ++t) {
            const int riga = 4 + static_cast<int>(t);
            const bool p = tratti[t].pianerottolo;
            const double v[] = {p ? d.CaricoG1Pianerottolo : d.CaricoG1Rampa,
                                p ? d.CaricoG2Pianerottolo : d.CaricoG2Rampa,
                                d.CaricoVariabile,
                                p ? r.SLU.Pianerottolo : r.SLU.Rampa,
                                p ? r.Rara.Pianerottolo : r.Rara.Rampa,
                                p ? r.Frequente.Pianerottolo : r.Frequente.Rampa,
                                p ? r.QuasiPermanente.Pianerottolo : r.QuasiPermanente.Rampa};
            T(1, riga) = CellaScala(tratti[t].nome, 2);
            for (int k = 0; k < 7; ++k) {
                // The three loads as typed; the combinations whole.
                const std::string s = k < 3 ? DatoScala(v[k], 0) : F(v[k], "0");
                T(k + 2, riga) = CellaScala(s, 7 - L(s) % 3);
            }
        }
        tabella(T, R, 8, "2220;1100;1100;1100;1100;1100;1100;1100");
        acapo(2);
    }

    const auto concentrate = [&](bool forze) {
        const std::array<double, 2> k = forze ? std::array{d.ForzaF1, d.ForzaF2} : std::array{d.MomentoM1, d.MomentoM2};
        const std::array<double, 2> x = forze ? std::array{d.AscissaF1, d.AscissaF2} : std::array{d.AscissaM1, d.AscissaM2};
        const std::array<double, 2> slu = forze ? r.SLU.F : r.SLU.M, sle = forze ? r.Rara.F : r.Rara.M;
        const int n = (k[0] != 0) + (k[1] != 0);
        if (n == 0) return;
        acapo(2);
        didascalia(forze ? " - Valori caratteristici e di calcolo delle forze concentrate"
                         : " - Valori caratteristici e di calcolo dei momenti concentrati");
        const int R = 3 + n;
        TableCells T(7, R);
        const char* lettera = forze ? "F" : "M";
        T(1, 1) = CellaScala("Tratto", 13);
        T(2, 1) = forze ? CellaScala("Ascissa", 4) : CellaScala("Ascissa ", 4);
        T(3, 1) = std::string("{\\f1\\fs17 ") + lettera + "\\dn5\\fs12 k\\dn0\\b0}9";
        const char* pedici[] = {"d,SLU", "d,rara", "d,freq", "d,q.p."};
        for (int j = 0; j < 4; ++j)
            T(4 + j, 1) = std::string("{\\f1\\fs17 ") + lettera + "\\dn5\\fs12 " + pedici[j] + "\\dn0\\b0}6";
        T(1, 2) = "\r";
        T(2, 2) = CellaScala("[cm]", 7);
        for (int j = 3; j <= 7; ++j)
            T(j, 2) = forze ? CellaScala(cornice.UMForza + "] ", si ? 7 : 8) : CellaScala(cornice.UMForza + kPuntoCella + "m] ", si ? 5 : 6);
        T(7, 3) = "\r";
        int riga = 4;
        const auto spazi = [](const std::string& s) { return 9 - ((L(s) + 1) % 3); };
        for (int a = 0; a < 2; ++a) {
            if (k[static_cast<std::size_t>(a)] == 0) continue;
            const auto i = static_cast<std::size_t>(a);
            T(1, riga) = CellaScala(tratto_di(x[i]), forze ? 1 : 2);
            const std::string s = DatoScala(x[i] + d.LuceSbalzoSx, 0);
            T(2, riga) = CellaScala(s, forze && a == 0 ? 9 - ((L(s) % 3) + 1) : spazi(s));
            const double v[] = {k[i], slu[i], sle[i], sle[i], sle[i]};
            for (int j = 0; j < 5; ++j) {
                const std::string t = j == 0 && v[j] != std::trunc(v[j]) ? DatoScala(v[j], 0) : IntSegnoScala(v[j]);
                T(3 + j, riga) = CellaScala(t, spazi(t));
            }
            ++riga;
        }
        tabella(T, R, 7, "2240;1280;1280;1280;1280;1280;1280");
        acapo(2);
    };
    concentrate(true);
    concentrate(false);
}

// ---- stress tables -------------------------------------------------------------------------

void CapitoliScala::sollecitazioni(bool sismica) {
    const bool si = cornice.SistemaUniMis == "SI";
    const int N = c.NumSezCampata;
    const double Lc = d.LuceComplessiva;
    std::vector<double> a;
    if (N > 1)
        for (int i = 0; i < N; ++i) a.push_back(static_cast<double>(ArrotondaPariScala(Lc * i / (N - 1))));
    // The actions in this table's values; one whose value is 0 is absent.
    const std::array<double, 2> xF{d.AscissaF1, d.AscissaF2}, xM{d.AscissaM1, d.AscissaM2};
    const std::array<bool, 2> cF{d.ForzaF1 != 0, d.ForzaF2 != 0}, cM{d.MomentoM1 != 0, d.MomentoM2 != 0};
    const std::array<double, 2> vF = sismica ? r.Sismica.F : r.SLU.F, vM = sismica ? r.Sismica.M : r.SLU.M;
    const auto azione_a = [&](double x) {
        for (int k = 0; k < 2; ++k) {
            const auto i = static_cast<std::size_t>(k);
            if ((cF[i] && xF[i] == x) || (cM[i] && xM[i] == x)) return true;
        }
        return false;
    };
    bool lato = false;
    for (double x : a) lato = lato || azione_a(x);
    const int C = lato ? 4 : 3;

    acapo(2);
    didascalia(sismica ? " - Sollecitazioni per combinazione sismica"
               : d.MetodoCalcolo == 1 ? " - Sollecitazioni per combinazione fondamentale"
                                      : " - Sollecitazioni nella trave");

    struct Riga {
        std::array<std::string, 4> celle;
    };
    std::vector<Riga> righe;
    const std::string um = senza_spazi(cornice.UMForza);
    const int u = lato ? (si ? 19 : 20) : (si ? 22 : 23), v = lato ? (si ? 20 : 21) : (si ? 24 : 25);
    if (lato) {
        righe.push_back({{"{\\f1\\fs17\\b Sezione}10", "{\\f1\\fs17 Lato}13", "{\\f1\\fs17 Momento}17", "{\\f1\\fs17 Taglio}18"}});
        righe.push_back({{CellaScala("[cm]", 15), "\r", CellaScala(um + kPuntoCella + "m]", u), CellaScala(um + "]", v)}});
    } else {
        righe.push_back({{"{\\f1\\fs17\\b Sezione}20", "{\\f1\\fs17 Momento}20", "{\\f1\\fs17 Taglio}22", ""}});
        righe.push_back({{CellaScala("[cm]", sismica ? 15 : 25), CellaScala(um + kPuntoCella + "m]", u), CellaScala(um + "]", v), ""}});
    }
    const auto banda = [&](const std::string& s) {
        Riga b;
        b.celle[static_cast<std::size_t>(C - 1)] = s;
        righe.push_back(b);
    };
    banda("\r");
    const bool vincoli = r.Opzioni.VincoliMf;
    banda(vincoli ? "{\\f1\\fs17\\i Vincoli: appoggio-appoggio}2" : "");

    const auto serie = [&](const std::vector<double>& x, bool incastro) {
        const TrattoScala t = incastro ? TrattoScala::Incas : TrattoScala::Cam;
        const std::vector<double>& M = sismica ? r.MomentoSismico[t] : r.Momento[t];
        const std::vector<double>& V = sismica ? r.TaglioSismico[t] : r.Taglio[t];
        const int p0 = lato ? 17 : 27, q0 = lato ? 25 : 28;
        const auto spazi = [](int base, const std::string& s) { return base - ((L(s) + 7) % 8); };
        const auto cella_x = [&](double s) {
            // A face of an odd beam width keeps its half centimetre.
            const std::string f = F(s, s == std::floor(s) ? "0" : "0.#");
            return CellaScala(f, spazi(p0, f));
        };
        const auto cella_v = [&](double s) {
            const std::string f = DecSegnoScala(s);
            return CellaScala(f, spazi(q0, f));
        };
        for (double s : x) {
            // A face stands on its own fixed-end sample, stored at the whole part of its abscissa.
            const bool faccia = incastro && (s == d.BaseTraveAppoggioSx / 2 || s == Lc - d.BaseTraveAppoggioDx / 2);
            const long i = faccia ? static_cast<long>(std::floor(s + 1e-9)) : ArrotondaPariScala(s);
            const double m = at(M, i), vv = at(V, i);
            double m1 = m, v1 = vv;
            for (int k = 0; k < 2; ++k) {
                const auto j = static_cast<std::size_t>(k);
                if (cM[j] && xM[j] == s) m1 += vM[j];
                if (cF[j] && xF[j] == s) v1 -= vF[j];
            }
            if (lato && azione_a(s)) {
                righe.push_back({{cella_x(s), CellaScala("sx", 15), cella_v(m), cella_v(vv)}});
                righe.push_back({{cella_x(s), CellaScala("dx", 15), cella_v(m1), cella_v(v1)}});
            } else if (lato) {
                righe.push_back({{cella_x(s), "\r", cella_v(m), cella_v(vv)}});
            } else {
                righe.push_back({{cella_x(s), cella_v(m1), cella_v(v1), ""}});
            }
        }
    };
    serie(a, false);
    banda("\r");
    banda(vincoli ? "{\\f1\\fs17\\i Vincoli: incastro-incastro}2" : "");

    // The fixed-end series: the faces of the beams take the place of the sections inside them; a
    // section that falls on a face is listed once.
    const double sL = d.BaseTraveAppoggioSx / 2, sR = Lc - d.BaseTraveAppoggioDx / 2;
    std::vector<double> b;
    bool fattoL = false, fattoR = false;
    for (std::size_t i = 0; i < a.size();) {
        const double x = a[i];
        if (!fattoL && x > sL) {
            if (sL <= sR) b.push_back(sL);
            fattoL = true;
            continue;
        }
        if (!fattoR && x > sR) {
            if (sL <= sR) b.push_back(sR);
            fattoR = true;
            continue;
        }
        if (sL <= x && x <= sR) b.push_back(x);
        fattoL = fattoL || x == sL;
        fattoR = fattoR || x == sR;
        ++i;
    }
    serie(b, true);

    const int R = static_cast<int>(righe.size());
    TableCells T(C, R);
    for (int k = 0; k < R; ++k)
        for (int j = 0; j < C; ++j) T(j + 1, k + 1) = righe[static_cast<std::size_t>(k)].celle[static_cast<std::size_t>(j)];
    tabella(T, R, C, lato ? "2000;2000;2960;2960" : "3300;3310;3310");
}

void CapitoliScala::CreaRTF_Sollecitazioni() {
    sollecitazioni(false);
    if (d.MetodoCalcolo == 1) sollecitazioni(true);
}

}  // namespace dunor

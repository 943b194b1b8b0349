#include "modules/plane_frame/report/telaio_tabelle.h"

#include <cstdlib>

#include <stdexcept>

#include "runtime/errors.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

// A band between two groups: one empty cell across the table (a carriage return in the last
// column, nothing in the others).
void banda(TableCells& T, int riga) { T(T.columns(), riga) = "\r"; }

double elemento(const TabellaCalcolo& t, int i, int j) {
    return u(i) < t.size() && u(j) < t[u(i)].size() ? t[u(i)][u(j)] : 0;
}
std::string testo(const TabellaTesti& t, int i, int j) {
    return u(i) < t.size() && u(j) < t[u(i)].size() ? t[u(i)][u(j)] : std::string{};
}

// The characters of a UTF-8 text (its continuation bytes not counted).
int caratteri(const std::string& s) {
    int n = 0;
    for (const char ch : s) n += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    return n;
}

std::string f3(double v) { return rt::format_number(v, "0.000"); }

// The leads of the span table's bar columns.
int regola_a(int L) { return L == 3 ? 11 : L > 9 ? 0 : 10 - ((L + 4) % 7); }
int regola_b(int L) { return L == 3 ? 11 : 10 - ((L + 4) % 7); }
int regola_c(int L) { return L == 3 ? 8 : 7 - (L % 4); }
std::string barre(const std::string& s) { return s.empty() ? " - " : s; }
std::string valore18(const std::string& s, int lead) { return "{\\f1\\fs18 " + rtf_escape(s) + "}" + std::to_string(lead); }

}  // namespace

TableCells TabellaGruppiTelaio(const std::vector<TestaColonnaTelaio>& teste, int gruppi, int per_gruppo,
                               const RigaTelaio& riga) {
    TableCells T(static_cast<int>(teste.size()), 3 + gruppi * per_gruppo + (gruppi > 0 ? gruppi - 1 : 0));
    for (std::size_t k = 0; k < teste.size(); ++k) {
        T(static_cast<int>(k) + 1, 1) = IntestazioneCellaTelaio(teste[k].titolo, teste[k].st);
        T(static_cast<int>(k) + 1, 2) = IntestazioneCellaTelaio(teste[k].unita, teste[k].su);
    }
    banda(T, 3);
    int r = 3;
    for (int g = 1; g <= gruppi; ++g) {
        for (int k = 1; k <= per_gruppo; ++k) {
            ++r;
            int c = 0;
            for (const CellaValoreTelaio& v : riga(g, k)) T(++c, r) = ValoreCellaTelaio(v.testo, v.a, v.m, v.P);
        }
        if (g < gruppi) banda(T, ++r);
    }
    return T;
}

EsitoRelazione RelazioneSenzaCalcolo(platform::RichTextBox& box, const ContestoRelazioneTelaio& c, const std::string& motivo) {
    static const RisultatiTelaio nessuno;
    ContestoRelazioneTelaio vuoto = c;
    vuoto.Risultati = &nessuno;
    ScrittoreTelaio w(box, vuoto, "16-CFR ");
    return relazione::interrotta(w, kRelazioneNonSalvataTelaio, motivo);
}

int SpaziValoreTelaio(int lunghezza, int a, int m, int P) { return P - ((lunghezza + a) % m); }

std::string IntestazioneCellaTelaio(std::string_view testo, int spazi) {
    return "{\\f1\\fs17 " + std::string(testo) + "}" + std::to_string(spazi);
}

std::string ValoreCellaTelaio(const std::string& testo, int a, int m, int P) {
    return "{\\f1 " + rtf_escape(testo) + "}" + std::to_string(SpaziValoreTelaio(caratteri(testo), a, m, P));
}

std::string NomeRittoTabella(const std::vector<std::string>& nomi, int n) {
    const std::string s = u(n) < nomi.size() ? rt::trim(nomi[u(n)]) : std::string{};
    return rt::format_text(s.empty() ? std::to_string(n) : s, "0");
}

std::string NomeTraveTabella(const std::vector<std::string>& nomi, int b) {
    return NomeRittoTabella(nomi, b) + "-" + NomeRittoTabella(nomi, b + 1);
}

TableCells TabellaAltezzaPiani(const GeometriaTelaioCm& g) {
    return TabellaGruppiTelaio({{"Piano", 36, "[n.]", 39}, {"Altezza", 35, "[cm]", 38}}, 1, g.NumImpalcati,
                               [&](int, int j) -> std::vector<CellaValoreTelaio> {
                                   return {{rt::format_number(j, "0"), 3, 4, 40},
                                           {rt::format_number(g.LuceRitto[u(j)], "0"), 3, 4, 40}};
                               });
}

TableCells TabellaLuciSezioniTravi(const GeometriaTelaioCm& g, const std::vector<std::string>& nomi,
                                   const TabellaCalcolo& InerziaTrave) {
    return TabellaGruppiTelaio({{"Trave", 8, "[estremi]", 7},
                                {"Piano", 9, "[n.]", 10},
                                {"Luce", 10, "[cm]", 10},
                                {"Base", 10, "[cm]", 10},
                                {"Altezza", 8, "[cm]", 10},
                                {"Inerzia", 8, "[m\\fs12\\up5 4\\fs17\\up0 ]", 11}},
                               g.NumCampate, g.NumImpalcati, [&](int b, int j) -> std::vector<CellaValoreTelaio> {
                                   return {{NomeTraveTabella(nomi, b), 3, 4, 13},
                                           {rt::format_number(j, "0"), 3, 4, 12},
                                           {rt::format_number(g.LuceTrave[u(b)], "0"), 3, 4, 13},
                                           {rt::format_number(g.BaseTrave[u(j)][u(b)], "0"), 3, 4, 13},
                                           {rt::format_number(g.AltezzaTrave[u(j)][u(b)], "0"), 3, 4, 13},
                                           {rt::format_number(elemento(InerziaTrave, j, b), "0.000000"), 7, 8, 14}};
                               });
}

TableCells TabellaGeometriaPilastri(const RisultatiTelaio& r, const std::vector<std::string>& nomi,
                                    const UnitaTabelleTelaio& k) {
    const GeometriaTelaioCm g = GeometriaInCm(r.Telaio);
    return TabellaGruppiTelaio({{"Ritto", 7, "[n.]", 9},
                                {"Piano", 7, "[n.]", 9},
                                {"Base", 8, "[cm]", 8},
                                {"Altezza", 6, "[cm]", 8},
                                {"Inerzia", 7, "[m\\fs12\\up5 4\\fs17\\up0 ]", 9},
                                {"Peso P. (G\\fs12\\dn5 k\\fs17\\dn0 )", 2, k.UMForza + "]", 8},
                                {"Peso P. (G\\fs12\\dn5 d\\fs17\\dn0 )", 2, k.UMForza + "]", 8}},
                               g.NumPilastri, g.NumImpalcati, [&](int i, int j) -> std::vector<CellaValoreTelaio> {
                                   return {{NomeRittoTabella(nomi, i), 4, 5, 11},
                                           {rt::format_number(j, "0"), 4, 5, 11},
                                           {rt::format_number(g.BaseRitto[u(j)][u(i)], "0"), 4, 5, 11},
                                           {rt::format_number(g.AltezzaRitto[u(j)][u(i)], "0"), 4, 5, 11},
                                           {rt::format_number(elemento(r.InerziaRitto, j, i), "0.000000"), 7, 8, 13},
                                           {rt::format_number(elemento(r.PesoPilastroCaratteristico, j, i), "0"), 4, 5, 11},
                                           {rt::format_number(1000 * elemento(r.Telaio.PesoPilastro, j, i), "0"), 4, 5, 11}};
                               });
}

TableCells TabellaSollecitazioniTravi(const RisultatiTelaio& r, const std::vector<std::string>& nomi,
                                      const UnitaTabelleTelaio& k) {
    const std::string m = k.UMForzaTon + "\\'b7m]", f = k.UMForzaTon + "]";
    const double F = k.FattoreForze;
    return TabellaGruppiTelaio({{"Trave", 8, "[estremi]", 7},
                                {"Piano", 9, "[n.]", 11},
                                {"Momento a sx", 2, m, 10},
                                {"Momento a dx", 2, m, 10},
                                {"Taglio a sx", 5, f, 11},
                                {"Taglio a dx", 5, f, 11}},
                               r.Telaio.NumCampate, r.Telaio.NumImpalcati,
                               [&](int b, int j) -> std::vector<CellaValoreTelaio> {
                                   return {{NomeTraveTabella(nomi, b), 7, 8, 13},
                                           {rt::format_number(j, "0"), 7, 8, 13},
                                           {f3(F * elemento(r.MomentoSinTrave, j, b)), 7, 8, 13},
                                           {f3(F * elemento(r.MomentoDesTrave, j, b)), 7, 8, 13},
                                           {f3(F * elemento(r.TaglioSinTrave, j, b)), 7, 8, 13},
                                           {f3(F * elemento(r.TaglioDesTrave, j, b)), 7, 8, 13}};
                               });
}

TableCells TabellaSollecitazioniPilastri(const RisultatiTelaio& r, const std::vector<std::string>& nomi,
                                         const UnitaTabelleTelaio& k) {
    const std::string m = k.UMForzaTon + "\\'b7m]", f = k.UMForzaTon + "]";
    const double F = k.FattoreForze;
    return TabellaGruppiTelaio({{"Ritto", 9, "[n.]", 11},
                                {"Piano", 9, "[n.]", 11},
                                {"Momento Sup.", 2, m, 10},
                                {"Momento Inf.", 2, m, 10},
                                {"Taglio", 9, f, 12},
                                {"Sforzo Norm.", 3, f, 11}},
                               r.Telaio.NumPilastri, r.Telaio.NumImpalcati,
                               [&](int i, int j) -> std::vector<CellaValoreTelaio> {
                                   return {{NomeRittoTabella(nomi, i), 7, 8, 13},
                                           {rt::format_number(j, "0"), 7, 8, 13},
                                           {f3(F * elemento(r.MomentoTestaRitto, j, i)), 7, 8, 13},
                                           {f3(F * elemento(r.MomentoPiedeRitto, j, i)), 7, 8, 13},
                                           {f3(F * elemento(r.TaglioRitto, j, i)), 7, 8, 14},
                                           {f3(F * elemento(r.SforzoNormaleRitto, j, i)), 7, 8, 13}};
                               });
}

TableCells TabellaArmaturaCampate(const RisultatiTelaio& r, int j) {
    const ProgettoTelaio& p = r.Progetto;
    const int nc = r.Telaio.NumCampate;
    TableCells T(7, nc + 1);
    T(1, 1) = "\r";
    const struct {
        const char* t;
        int n;
    } h[] = {{"Arm. inferiore", 1}, {"Arm. superiore", 1}, {"Arm. parete sx", 1}, {"Arm. parete dx", 1},
             {"Staffe sx", 2},      {"Staffe dx", 2}};
    for (int c = 0; c < 6; ++c) T(c + 2, 1) = "{\\f1\\fs16 " + std::string(h[c].t) + "}" + std::to_string(h[c].n);
    const std::string d = std::string(rt::kDiameterSign) + std::to_string(p.DiametroStaffe) + "/";
    for (int b = 1; b <= nc; ++b) {
        T(1, b + 1) = "{\\f1\\fs16\\b Campata " + std::to_string(b) + "}3";
        const std::string inf = barre(testo(p.FerriInfCampata, j, b));
        T(2, b + 1) = valore18(inf, regola_a(caratteri(inf)));
        int c = 3;
        for (const TabellaTesti* t : {&p.FerriSupCampata, &p.FerriPiegatiSin, &p.FerriPiegatiDes}) {
            const std::string s = barre(testo(*t, j, b));
            T(c++, b + 1) = valore18(s, regola_b(caratteri(s)));
        }
        for (const TabellaCalcolo* s : {&p.PassoStaffeSin, &p.PassoStaffeDes}) {
            const std::string st = d + rt::trim(rt::number_text(elemento(*s, j, b))) + "\"";
            T(c++, b + 1) = valore18(st, regola_c(caratteri(st)));
        }
    }
    return T;
}

TableCells TabellaArmaturaAppoggi(const RisultatiTelaio& r, int j) {
    const int np = r.Telaio.NumPilastri;
    TableCells T(2, np + 1);
    T(1, 1) = "{\\f1\\fs16 Appoggio }33";
    T(2, 1) = "{\\f1\\fs16 Cavallotti }34";
    for (int s = 1; s <= np; ++s) {
        T(1, s + 1) = "{\\f1\\fs16\\b " + std::to_string(s).substr(0, 2) + "}40";
        const std::string f = barre(testo(r.Progetto.FerriSupNodo, j, s));
        const int n = caratteri(f);
        T(2, s + 1) = valore18(f, n == 3 ? 40 : 39 - ((n + 4) % 7));
    }
    return T;
}

TableCells TabellaArmaturaPilastri(const RisultatiTelaio& r, const UnitaTabelleTelaio& k) {
    const GeometriaTelaioCm g = GeometriaInCm(r.Telaio);
    const ProgettoTelaio& p = r.Progetto;
    const int ni = g.NumImpalcati;
    // Storey by storey from the top.
    return TabellaGruppiTelaio({{"Piano", 7, "[n.]", 10},
                                {"Pilastro", 6, "[n.]", 10},
                                {"Sforzo N.", 4, k.UMForza + "]", 9},
                                {"Af", 8, "[cm\\'b2]", 8},
                                {"Sezione", 6, "[cm\\'d7cm]", 5},
                                {"Armatura", 4, "[barre]", 6},
                                {"Staffe", 6, "[barre]", 6}},
                               ni, g.NumPilastri, [&](int piano, int i) -> std::vector<CellaValoreTelaio> {
                                   const int j = ni + 1 - piano;
                                   const double Am = u(j) < r.RisultatiRitto.size() && u(i) < r.RisultatiRitto[u(j)].size()
                                                         ? r.RisultatiRitto[u(j)][u(i)].AreaMinima
                                                         : 0;
                                   return {{rt::format_number(j, "0"), 7, 8, 11},
                                           {rt::format_number(i, "0"), 7, 8, 11},
                                           // Whole kilograms without a thousands mark, which a
                                           // reader would take for the report's decimal point.
                                           {rt::format_number(1000 * elemento(r.SforzoNormaleRitto, j, i), "0"), 7, 8, 13},
                                           {rt::format_number(Am, "0.0"), 7, 8, 13},
                                           {rt::format_number(g.BaseRitto[u(j)][u(i)], "0") + "\u00D7" +
                                                rt::format_number(g.AltezzaRitto[u(j)][u(i)], "0"),
                                            7, 8, 10},
                                           {testo(p.FerriRitto, j, i), 7, 8, 10},
                                           {testo(p.StaffeRitto, j, i), 8, 9, 12}};
                               });
}

TableCells TabellaGeometriaPilastriTA(const RisultatiTelaio& r, const std::vector<std::string>& nomi,
                                      const UnitaTabelleTelaio& k) {
    const GeometriaTelaioCm g = GeometriaInCm(r.Telaio);
    return TabellaGruppiTelaio({{"Ritto", 9, "[n.]", 11},
                                {"Piano", 9, "[n.]", 11},
                                {"Base", 10, "[cm]", 10},
                                {"Altezza", 8, "[cm]", 10},
                                {"Inerzia", 8, "[m\\fs12\\up5 4\\fs17\\up0 ]", 10},
                                {"Peso P.", 8, k.UMForza + "]", 10}},
                               g.NumPilastri, g.NumImpalcati, [&](int i, int j) -> std::vector<CellaValoreTelaio> {
                                   return {{NomeRittoTabella(nomi, i), 4, 5, 13},
                                           {rt::format_number(j, "0"), 4, 5, 13},
                                           {rt::format_number(g.BaseRitto[u(j)][u(i)], "0"), 4, 5, 13},
                                           {rt::format_number(g.AltezzaRitto[u(j)][u(i)], "0"), 4, 5, 13},
                                           {rt::format_number(elemento(r.InerziaRitto, j, i), "0.000000"), 7, 8, 14},
                                           {rt::format_number(1000 * elemento(r.Telaio.PesoPilastro, j, i), "0"), 4, 5, 13}};
                               });
}

TableCells TabellaSpostamentiTelaio(const RisultatiTelaio& r) {
    return TabellaGruppiTelaio({{"Impalcato", 32, "[n.]", 39}, {"Spostamento", 30, "[mm]", 37}}, 1, r.Telaio.NumImpalcati,
                               [&](int, int j) -> std::vector<CellaValoreTelaio> {
                                   const double s = u(j) < r.SpostamentoPiano.size() ? r.SpostamentoPiano[u(j)] : 0;
                                   return {{rt::format_number(j, "0"), 4, 5, 40}, {rt::format_number(1000 * s, "0.00"), 4, 5, 41}};
                               });
}

std::vector<std::string> NomiPilastriTelaio(const ContestoRelazioneTelaio& c) {
    const int np = c.Risultati ? c.Risultati->Telaio.NumPilastri : 0;
    std::vector<std::string> nomi(u(np) + 1);
    for (int n = 1; n <= np; ++n) {
        if (c.Dati && u(n) < c.Dati->NomePilastro.size() && c.Dati->NomePilastro[u(n)])
            nomi[u(n)] = rt::number_text(*c.Dati->NomePilastro[u(n)]);
        else
            nomi[u(n)] = std::to_string(n);
    }
    return nomi;
}

PosizioneTelaio LeggiPosizioneTelaio(const std::string& posizione) {
    PosizioneTelaio p;
    const auto virgola = posizione.find(',');
    if (virgola == std::string::npos) return p;
    p.Primo = std::atoi(posizione.substr(0, virgola).c_str());
    p.Piano = std::atoi(posizione.substr(virgola + 1).c_str());
    const auto trattino = posizione.find('-', virgola);
    if (trattino != std::string::npos) p.Campata = std::atoi(posizione.substr(trattino + 1).c_str());
    p.Valida = true;
    return p;
}

std::string LuogoTraveTelaio(const std::string& posizione) {
    const PosizioneTelaio p = LeggiPosizioneTelaio(posizione);
    if (!p.Valida) return "";
    return "(piano " + std::to_string(p.Piano) + ", trave " + std::to_string(p.Primo) + "-" + std::to_string(p.Primo + 1) + ")";
}

std::string LuogoAppoggioTelaio(const std::string& posizione) {
    const PosizioneTelaio p = LeggiPosizioneTelaio(posizione);
    if (!p.Valida) return "";
    return "(piano " + std::to_string(p.Piano) + ", appog." + std::to_string(p.Primo) + ")";
}

ScrittoreTelaio::ScrittoreTelaio(platform::RichTextBox& box, const ContestoRelazioneTelaio& c, const char* tag)
    : ScrittoreRelazione(box, c, tag), c(c), r(*c.Risultati), Nomi(NomiPilastriTelaio(c)), font_(c.Font), tag_(tag) {
    UnitaTabelle.UMForza = c.UMForza.empty() ? std::string(c.SistemaUniMis == "SI" ? "[daN" : "[kg") : c.UMForza;
    UnitaTabelle.UMForzaTon = c.SistemaUniMis == "SI" ? "[kN" : "[t";
    UnitaTabelle.FattoreForze = c.FattoreForze();
}

void ScrittoreTelaio::tabella(const std::string& didascalia, const TableCells& T, std::string_view larghezze, int dopo) {
    ++NumTabella;
    const std::string cap = "Tab. " + std::to_string(NumTabella) + didascalia;
    ScriviDidascaliaTabella(box, cap);
    corsivo(false);
    ScriviTabellaRTF(font(), box, T.rows(), T.columns(), T, "L", "", larghezze);
    sinistra();
    acapo(dopo);
    Tabelle.push_back({cap, T});
}

void ScrittoreTelaio::titolo(const std::string& s, int dopo) {
    grassetto(true);
    testo(s);
    acapo(dopo);
    grassetto(false);
}

void ScrittoreTelaio::linea(int scostamento, const std::string& etichetta, const std::string& unita,
                            const std::string& valore, int dopo, bool chiudi) {
    tab(TabulazioneBase + scostamento);
    testo(etichetta + "\t" + unita + valore);
    acapo(dopo);
    if (chiudi) fine_riga();
}

void ScrittoreTelaio::linea_pedice(int scostamento, const std::string& prima, const std::string& ped,
                                   const std::string& dopo, const std::string& unita, const std::string& valore, int righe,
                                   bool chiudi) {
    tab(TabulazioneBase + scostamento);
    testo(prima);
    pedice(ped);
    testo(dopo + "\t" + unita + valore);
    acapo(righe);
    if (chiudi) fine_riga();
}

void ScrittoreTelaio::linea_simbolo(int scostamento, const std::string& prima, const std::string& lettera,
                                    const std::string& ped, const std::string& unita, const std::string& valore,
                                    int righe, bool chiudi) {
    tab(TabulazioneBase + scostamento);
    testo(prima);
    simbolo(lettera);
    pedice(ped);
    testo(")\t" + unita + valore);
    acapo(righe);
    if (chiudi) fine_riga();
}

void ScrittoreTelaio::passo(int n, const std::function<void()>& f) {
    if (!Motivo.empty()) return;
    const auto ferma = [&](int numero, const std::string& descrizione) {
        rt::log_trapped_error(tag_, n, numero, descrizione);
        Motivo = "errore " + std::to_string(numero) + " (" + descrizione + ") al passo " + std::to_string(n) + ".";
    };
    try {
        f();
    } catch (const rt::Error& e) {
        ferma(e.number(), std::string(e.description()));
    } catch (const std::out_of_range&) {
        ferma(rt::kSubscript, std::string(rt::error_description(rt::kSubscript)));
    } catch (const std::exception& e) {
        ferma(rt::kInvalidCall, e.what());
    }
    fine_riga();
}

EsitoRelazione ScrittoreTelaio::concludi() {
    if (!Motivo.empty()) return relazione::interrotta(*this, kRelazioneNonSalvataTelaio, Motivo);
    EsitoRelazione e = chiusura();
    if (e.Salvata) return e;
    // The one cause said; the other messages (pictures, failed checks) still stand.
    EsitoRelazione x = relazione::interrotta(
        *this, kRelazioneNonSalvataTelaio, "impossibile scrivere il file " + rt::shown_path(e.File) + ".");
    for (const std::string& m : e.Messaggi)
        if (m.rfind("Impossibile salvare", 0) != 0) x.Messaggi.push_back(m);
    return x;
}

void ScrittoreTelaio::TabelleGeometriaTelaio() {
    const GeometriaTelaioCm g = GeometriaInCm(r.Telaio);
    titolo("   ALTEZZA DEI PIANI", 3);
    tabella(" - Altezza dei piani", TabellaAltezzaPiani(g), kLarghezzeAltezzaPiani);
    acapo(2);
    titolo("   LUCI E SEZIONI DELLE TRAVI", 3);
    tabella(" - Luci e sezioni delle travi", TabellaLuciSezioniTravi(g, Nomi, r.InerziaTrave), kLarghezzeLuciSezioni);
}

void ScrittoreTelaio::TabellaGeometriaPilastri() {
    titolo("   GEOMETRIA DEI PILASTRI E PESO PROPRIO", 3);
    tabella(" - Geometria dei pilastri e peso proprio", dunor::TabellaGeometriaPilastri(r, Nomi, UnitaTabelle),
            kLarghezzeGeometriaPilastri);
}

void ScrittoreTelaio::TabellaSollecitazioniTravi() {
    acapo(1);
    tabella(" - Caratteristiche di sollecitazione nelle travi", dunor::TabellaSollecitazioniTravi(r, Nomi, UnitaTabelle),
            kLarghezzeSollecitazioni);
}

void ScrittoreTelaio::TabellaSollecitazioniPilastri() {
    acapo(1);
    tabella(" - Caratteristiche di sollecitazione nei pilastri", dunor::TabellaSollecitazioniPilastri(r, Nomi, UnitaTabelle),
            kLarghezzeSollecitazioni);
}

void ScrittoreTelaio::TabelleArmaturaTravi() {
    for (int j = 1; j <= r.Telaio.NumImpalcati; ++j) {
        acapo(3);
        testo("PIANO " + std::to_string(j));
        acapo(2);
        const std::string piano = " - PIANO " + std::to_string(j);
        tabella(piano + " - Armatura in campata (con ferri dritti)", TabellaArmaturaCampate(r, j),
                kLarghezzeArmaturaCampata, 2);
        tabella(piano + " - Armatura sugli appoggi", TabellaArmaturaAppoggi(r, j), kLarghezzeArmaturaAppoggi, 0);
    }
}

void ScrittoreTelaio::TabellaArmaturaPilastri() {
    acapo(1);
    tabella(" - Armatura nei pilastri", dunor::TabellaArmaturaPilastri(r, UnitaTabelle), kLarghezzeArmaturaPilastri);
}

}  // namespace dunor

#include "modules/sections/window/pannello_risultati.h"

#include <algorithm>
#include <cmath>

#include "common/materials/materiali.h"
#include "runtime/format.h"

namespace dunor::sez {

namespace {

constexpr const char* kNomiQuadri[kNumQuadri] = {"frm_TA_PresFles",   "frm_FlesTag", "frm_TagTor",
                                                 "frm_SLU_CA_PresFles", "frm_CA_TagTor", "frm_CA_TagTorComposto",
                                                 "frm_CA_SLE",        "frm_ClasseSez"};
constexpr const char* kTitoli[kNumQuadri] = {"TA - verifica a presso-flessione",
                                             "TA - verifica a flessione e taglio",
                                             "TA - verifica a taglio e torsione",
                                             "SLU - verifica a presso-flessione",
                                             "SLU - verifica a taglio",
                                             "SLU - verifica a taglio e torsione",
                                             "SLE-Fessurazione (comb. q.perm.)",
                                             "Classe sezione"};

bool Inizia(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

}  // namespace

std::vector<int> CaselleDelQuadro(QuadroRis q) {
    switch (q) {
        case QuadroRis::TA_PresFles: return {0, 1, 2, 3};
        case QuadroRis::FlesTag: return {10, 11, 12, 13};
        case QuadroRis::TagTor: return {4, 5};
        case QuadroRis::SLU_CA_PresFles: return {6, 7, 8, 9};
        case QuadroRis::CA_TagTor: return {17, 18, 19};
        case QuadroRis::CA_TagTorComposto: return {14, 15, 16};
        case QuadroRis::CA_SLE: return {20, 21, 22, 23};
        case QuadroRis::ClasseSez: return {24, 25, 26, 27};
        case QuadroRis::Nessuno: break;
    }
    return {};
}

QuadroRisultati GestioneRisultati(const DatiQuadroRis& d) {
    QuadroRisultati q;
    const std::string& t = d.TipoVerifica;
    const bool cls = d.Materiale == "Calcestruzzo";
    auto abilita = [&q](std::initializer_list<int> c) { q.Abilitate.insert(c); };
    if (t == "TA_PresFles" || (t == "SLU_PresFles" && !cls)) {
        q.quadro = QuadroRis::TA_PresFles;
        q.Titolo = Inizia(t, "TA") ? "TA - verifica a presso-flessione" : "SLU - verifica a presso-flessione";
        q.Didascalie = {{0, cls ? "σc max" : "σ max"}, {1, cls ? "σc min" : "σ min"}, {2, "σf max"},
                        {3, "y (asse neutro)"}};
        if (!cls) abilita({0, 1, 3});
        else if (d.EscludiFerri != 0) abilita({0, 1, 3});
        else if (d.Parziale == 1) abilita({0, 2, 3});
        else abilita({0, 1, 2, 3});
    } else if (t == "TA_FlesTag" || t == "SLU_FlesTag") {
        q.quadro = QuadroRis::FlesTag;
        q.Titolo = Inizia(t, "TA") ? "TA - verifica a flessione e taglio" : "SLU - verifica a flessione e taglio";
        q.Didascalie = {{10, cls ? "σc max" : "σ max"}, {11, "τ max"}, {12, "σ id"}, {13, "y (asse neutro)"}};
        abilita({10, 11, 12, 13});
    } else if (t == "TA_TagTor") {
        q.quadro = QuadroRis::TagTor;
        q.Titolo = "TA - verifica a taglio e torsione";
        q.Didascalie = {{4, "τ max"}, {5, "y (asse neutro)"}};
        abilita({4, 5});
    } else if (t == "SLU_Dominio" || t == "SLU_PresFles") {
        q.quadro = QuadroRis::SLU_CA_PresFles;
        q.Titolo = "SLU - verifica a presso-flessione";
        q.Didascalie = {{6, "y"}};
        if (t == "SLU_PresFles") abilita({6, 7, 8, 9});
    } else if (t == "SLU_TagTor") {
        const std::string u = d.SistemaUniMis == "SI" ? "daN" : "kg";
        const bool v = d.Taglio != 0, m = d.MomentoTorcente != 0;
        if (v && m) {
            q.quadro = QuadroRis::CA_TagTorComposto;
            q.Titolo = "SLU - verifica a taglio e torsione";
            q.Didascalie = {{14, "TRcd"}, {15, "VRcd"}, {16, "T/TRcd + V/VRcd"}};
            abilita({14, 15, 16});
        } else if (v || m) {
            q.quadro = QuadroRis::CA_TagTor;
            q.Titolo = v ? "SLU - verifica a taglio" : "SLU - verifica a torsione";
            const std::string s = v ? "V" : "T";
            q.Didascalie = {{17, s + (v ? "Rd cls" : "Rcd")}, {18, s + "Rsd"}, {19, s + (v ? "Rcd" : "Rld")}};
            q.Unita = v ? "[" + u + "]" : "[" + u + "·m]";
            abilita({17, 18, 19});
        }
    } else if (t == "SLE_Fessur") {
        q.quadro = QuadroRis::CA_SLE;
        q.Titolo = d.CombinazioneCarichi == 1 ? "SLE-Fessurazione (comb. frequente)" : "SLE-Fessurazione (comb. q.perm.)";
        q.Didascalie = {{20, "σc"}, {21, "σs"}, {22, "M fess. [kgm]"}, {23, "wd [mm]"}};
        q.Esito = "m";
        q.CasellaRossa = !d.SezioneVerificata;
        abilita({20, 21, 22, 23});
    } else if (t == "SLE_TensEserc") {
        q.quadro = QuadroRis::CA_SLE;
        q.Titolo = d.CombinazioneCarichi == 1 ? "SLE-Tensioni esercizio (c. q.perm)" : "SLE-Tensioni esercizio (c. rara)";
        q.Didascalie = {{20, "σc"}, {21, "σs"}};
        q.Nascoste = {22, 23};
        q.Esito = d.SezioneVerificata ? "Sezine verificata" : "Sezine non verificata!";
        q.EsitoRosso = !d.SezioneVerificata;
        abilita({20, 21});
    }
    // A steel section's check is read off the panel: its stresses and neutral axis with units.
    const bool acciaio_ta = q.quadro == QuadroRis::TA_PresFles || q.quadro == QuadroRis::FlesTag ||
                            q.quadro == QuadroRis::TagTor;
    if (d.Materiale == "Acciaio" && acciaio_ta) {
        const std::string tensione = d.SistemaUniMis == "SI" ? " [daN/cm²]" : " [kg/cm²]";
        for (auto& [i, t] : q.Didascalie) t += t.rfind("y ", 0) == 0 ? " [cm]" : tensione;
    }
    return q;
}

std::set<int> CaselleNonVerificate(const DatiQuadroRis& d, const LimitiRisultati& l, const EsitiVerificaSezione& e) {
    std::set<int> r;
    const std::string& t = d.TipoVerifica;
    const auto oltre = [](double v, double limite) { return std::fabs(v) > limite; };
    if (Inizia(t, "TA") && e.ta && e.ta->esito.valido && d.Materiale != "Legno") {
        const TensioniFlessione& s = e.ta->esito.tensioni;
        const auto& tg = e.ta->esito.taglio;
        const bool ca = d.EscludiFerri == 0;
        const double sa = ca || d.Materiale != "Acciaio" ? l.SigmaCAmm : l.SigmaAmmAcciaio;
        const double ta = ca || d.Materiale != "Acciaio" ? l.TauC1 : l.TauAmmAcciaio;
        const bool flessione = t == "TA_PresFles" || t == "TA_FlesTag", taglio = t == "TA_TagTor" || t == "TA_FlesTag";
        const bool V = d.Taglio != 0, T = d.MomentoTorcente != 0;
        const int cmax = t == "TA_FlesTag" ? 10 : 0;
        if (flessione && oltre(s.SigmaMax, sa)) r.insert(cmax);
        if (t == "TA_PresFles" && (!ca || d.Parziale == 0) && oltre(s.SigmaMin, sa)) r.insert(1);
        if (t == "TA_PresFles" && ca && oltre(s.SigmaFerroMax, l.SigmaFeAmm)) r.insert(2);
        if (taglio && tg && tg->valido) {
            const double tv = tg->TauDaTaglio, tt = tg->TauDaTorsione;
            const bool tau = (V && oltre(tv, ta)) || (T && oltre(tt, ta)) ||
                             (V && T && (ca ? oltre(tt + tv, l.TauTorsione) : std::fabs(tt) + std::fabs(tv) > ta));
            if (tau) r.insert(t == "TA_FlesTag" ? 11 : 4);
            if (t == "TA_FlesTag" && tg->TensioneIdeale > sa) r.insert(12);
        }
    }
    if (t == "SLE_TensEserc" && e.esercizio && e.esercizio->valido) {
        const EsitoEsercizio& s = *e.esercizio;
        const bool rara = d.CombinazioneCarichi == 0;
        const double limite = LimiteClsRidotto(rara ? l.KSigCRara : l.KSigCQP, l.Fck, rara ? l.SigCLimRara : l.SigCLimQP,
                                               s.RiduzioneSpessore);
        if (oltre(rara ? s.SigCRara : s.SigCQP, limite)) r.insert(20);
        if (d.EscludiFerri == 0 && oltre(rara ? s.SigSRara : s.SigSQP, rara ? l.SigSLim2 : l.SigSLim)) r.insert(21);
    }
    if (t == "SLU_PresFles" && e.flessione && e.flessione->valido && std::fabs(e.flessione->GradoSicurezza) < 1)
        r.insert(9);
    if (t == "SLU_TagTor" && e.taglio && e.taglio->valido) {
        const EsitoTaglioSLU& s = *e.taglio;
        const double V = std::fabs(d.Taglio), T = std::fabs(d.MomentoTorcente);
        const bool ferri = d.EscludiFerri == 0;
        if (V > 0 && T > 0) {
            if (T > s.TRcd) r.insert(14);
            if (V > s.VRcd) r.insert(15);
            if (std::fabs(s.RapportoTV) > 1) r.insert(16);
        } else if (V > 0) {
            if (l.AreaStaffe == 0 || !ferri) {
                if (V > s.VRd) r.insert(17);
            } else {
                if (V > s.VRsd) r.insert(18);
                if (V > s.VRcd) r.insert(19);
            }
        } else if (T > 0) {
            if (T > s.TRcd) r.insert(17);
            if (ferri && T > s.TRsd) r.insert(18);
        }
    }
    return r;
}

EsitoAcciaioPannello EsitoVerificaAcciaio(int NumNonVerificate, double RapportoMassimo, bool LunghezzeMancanti) {
    EsitoAcciaioPannello e;
    const std::string rapporto = std::isfinite(RapportoMassimo)
                                     ? "rapporto max " + rt::format_number(RapportoMassimo, "0.00")
                                     : std::string("rapporto n.d.");
    e.Rosso = NumNonVerificate > 0;
    e.Esito = (e.Rosso ? "Sezione non verificata! (" : "Sezione verificata (") + rapporto + ")";
    if (LunghezzeMancanti) e.Nota = "Stabilità non eseguita: Lo non assegnate";
    return e;
}

double LarghezzaQuadro(QuadroRis) { return 4300; }

double AltezzaQuadro(QuadroRis q) { return 420 + 360 * static_cast<double>(CaselleDelQuadro(q).size()) + 300; }

IngombroRisultati IngombroQuadri() {
    IngombroRisultati r;
    double piu_alto = 0;
    for (int f = 0; f < kNumQuadri; ++f) {
        const auto q = static_cast<QuadroRis>(f);
        r.Larghezza = std::max(r.Larghezza, LarghezzaQuadro(q));
        if (q != QuadroRis::ClasseSez) piu_alto = std::max(piu_alto, AltezzaQuadro(q));
    }
    r.Altezza = piu_alto + AltezzaQuadro(QuadroRis::ClasseSez);
    return r;
}

PannelloRisultati::PannelloRisultati(platform::Container& pannello, double sinistra, double alto) {
    for (int f = 0; f < kNumQuadri; ++f) {
        auto& fr = quadri_[static_cast<std::size_t>(f)];
        fr = std::make_unique<platform::Frame>(pannello, kNomiQuadri[f]);
        fr->SetCaption(kTitoli[f]);
        fr->SetBackColor(0xF0F0F0);  // opaque over the view
        const auto q = static_cast<QuadroRis>(f);
        const auto caselle = CaselleDelQuadro(q);
        fr->set_geometry_twips(sinistra, alto, LarghezzaQuadro(q), AltezzaQuadro(q));
        fr->SetVisible(false);
        int riga = 0;
        for (int i : caselle) {
            const double y = 300 + 360 * riga++;
            auto& l = didascalie_[static_cast<std::size_t>(i)];
            l = std::make_unique<platform::Label>(*fr, "LB_Ris", i);
            l->set_geometry_twips(120, y + 30, 2400, 255);
            auto& c = caselle_[static_cast<std::size_t>(i)];
            c = std::make_unique<platform::TextBox>(*fr, "txtRis", i);
            c->set_geometry_twips(2600, y, 1500, 300);
            c->SetLocked(true);
        }
        auto& e = esiti_[static_cast<std::size_t>(f)];
        e = std::make_unique<platform::Label>(*fr, "LB_Esito");
        e->set_geometry_twips(120, 300 + 360 * riga, 4000, 300);
    }
}

void PannelloRisultati::Posiziona(double sinistra, double alto, double basso) {
    alto_ = std::max(0.0, alto);
    basso_ = basso;
    for (auto& f : quadri_)
        f->set_geometry_twips(sinistra, std::max(alto_, basso - f->height_twips()), f->width_twips(), f->height_twips());
    AccostaClasse();
}

void PannelloRisultati::AccostaClasse() {
    if (visibile_ == QuadroRis::Nessuno || visibile_ == QuadroRis::ClasseSez) return;
    platform::Frame& fc = quadro(QuadroRis::ClasseSez);
    const platform::Frame& fv = quadro(visibile_);
    const double sopra = fv.top_twips() - fc.height_twips();
    if (sopra >= alto_)
        fc.set_geometry_twips(fv.left_twips(), sopra, fc.width_twips(), fc.height_twips());
    else
        fc.set_geometry_twips(fv.left_twips() + fv.width_twips() + 60, std::max(alto_, basso_ - fc.height_twips()),
                              fc.width_twips(), fc.height_twips());
}

void PannelloRisultati::Pulisci() {
    for (auto& c : caselle_) c->SetText("");
    for (auto& e : esiti_) e->SetCaption("");
    for (auto& f : quadri_) f->SetVisible(false);
    visibile_ = QuadroRis::Nessuno;
}

void PannelloRisultati::InPrimoPiano() {
    for (auto& f : quadri_)
        if (f->Visible()) {
            f->SetVisible(false);
            f->SetVisible(true);
        }
}

void PannelloRisultati::Mostra(const QuadroRisultati& q, const std::map<int, std::string>& valori) {
    Pulisci();
    visibile_ = q.quadro;
    if (q.quadro == QuadroRis::Nessuno) return;
    platform::Frame& fr = quadro(q.quadro);
    fr.SetCaption(q.Titolo);
    for (int i : CaselleDelQuadro(q.quadro)) {
        const bool nascosta = q.Nascoste.count(i) != 0;
        const auto d = q.Didascalie.find(i);
        LB_Ris(i).SetCaption((d != q.Didascalie.end() ? d->second : std::string()) +
                             (q.Unita.empty() ? std::string() : " " + q.Unita));
        LB_Ris(i).SetVisible(!nascosta);
        platform::TextBox& c = txtRis(i);
        c.SetVisible(!nascosta);
        const bool abilitata = q.Abilitate.count(i) != 0;
        c.SetEnabled(abilitata);
        c.SetBackColor(abilitata ? 0xFFFFC0 : 0xE0E0E0);
        // A failing value in light red, as the report's failed lines.
        const bool rossa = q.Rosse.count(i) != 0 || (i == 23 && q.CasellaRossa);
        c.SetForeColor(rossa ? platform::qb_color(12) : platform::qb_color(0));
        const auto v = valori.find(i);
        if (v != valori.end()) c.SetText(v->second);
    }
    platform::Label& e = Esito(q.quadro);
    e.SetCaption(q.Esito);
    e.SetForeColor(q.EsitoRosso ? platform::qb_color(12) : platform::qb_color(0));
    fr.SetVisible(true);
}

}  // namespace dunor::sez

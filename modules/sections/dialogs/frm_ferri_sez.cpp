#include "modules/sections/dialogs/frm_ferri_sez.h"

#include <algorithm>
#include <array>

#include "runtime/format.h"
#include "runtime/text.h"

namespace dunor::sez {

using namespace platform;

namespace {

constexpr Color kGrigioDisabilitato = 0xE0E0E0;  // RGB 224, 224, 224

std::string Numero(double v) { return v == 0 ? std::string() : rt::format_number(v, "0.##"); }
std::string Conto(int n) { return std::to_string(n); }

void SelezionaTutto(TextBox& t) {
    t.SetSelStart(0);
    t.SetSelLength(static_cast<int>(t.Text().size()));
}

}  // namespace

FrmFerriSez::FrmFerriSez() : Form("frmFerriSez") {
    crea();
    collega();
    AbilitaVoci(true);
    AbilitaVoci(false);
    RiempiCombo();
}

void FrmFerriSez::crea() {
    SetCaption("Armatura");
    Move(0, 0, 6000, 6870);
    set_client_size_twips(5880, 6390);
    tabFer.set_geometry_twips(60, 60, 5760, 4408);
    tabFer.SetTabCaption(0, "Ferri longitudinali");
    // One panel a layer, the same layout in both.
    struct Pannello {
        PictureBox& p;
        Label& titolo;
        OptionButton &num, &area;
        TextBox &n1, &n2, &a, &c;
        ComboBox &f1, &f2, &fmin;
        CheckBox& unico;
        Label& testo;
        int base;  // first index of its arrays
        const char* copriferro;
        double top;
    };
    const Pannello pannelli[2] = {
        {Picture1, Label2, OpzNumFeSup, OpzAreaFeSup, txtNumFeSup1, txtNumFeSup2, txtAreaFeSup, txtCopriFeSup, cmbFiSup1,
         cmbFiSup2, cmbFiSupMin, chkFiUnicoSup, lbFeSup, 0, "Copriferro sup.:", 420},
        {Picture2, Label3, OpzNumFeInf, OpzAreaFeInf, txtNumFeInf1, txtNumFeInf2, txtAreaFeInf, txtCopriFeInf, cmbFiInf1,
         cmbFiInf2, cmbFiInfMin, chkFiUnicoInf, lbFeInf, 3, "Copriferro inf.:", 2400},
    };
    for (const Pannello& q : pannelli) {
        q.p.set_geometry_twips(60, q.top, 5640, 1920);
        q.titolo.SetCaption(q.base == 0 ? "Armatura Superiore" : "Armatura Inferiore");
        q.titolo.set_geometry_twips(60, 30, 3000, 255);
        q.titolo.SetFontBold(true);
        q.num.SetCaption("Numero ferri:");
        q.num.set_geometry_twips(60, 400, 1500, 255);
        q.n1.set_geometry_twips(1620, 370, 560, 315);
        auto& s1 = LB_simb.add(q.base, q.p);
        s1.set_geometry_twips(2220, 400, 200, 255);
        q.f1.set_geometry_twips(2420, 370, 760, 315);
        auto& piu = Label1.add(q.base, q.p);
        piu.SetCaption("+");
        piu.set_geometry_twips(3260, 400, 200, 255);
        q.n2.set_geometry_twips(3480, 370, 560, 315);
        auto& s2 = LB_simb.add(q.base + 1, q.p);
        s2.set_geometry_twips(4080, 400, 200, 255);
        q.f2.set_geometry_twips(4280, 370, 760, 315);
        auto& mm1 = LB_unita.add(q.base * 2, q.p);
        mm1.SetCaption("[mm]");
        mm1.set_geometry_twips(5080, 400, 520, 255);
        q.area.SetCaption("Area ferri:");
        q.area.set_geometry_twips(60, 820, 1500, 255);
        q.a.set_geometry_twips(1620, 790, 760, 315);
        auto& cm2 = LB_unita.add(q.base * 2 + 1, q.p);
        cm2.SetCaption("[cm²]");
        cm2.set_geometry_twips(2420, 820, 600, 255);
        auto& minimo = Label1.add(q.base + 1, q.p);
        minimo.SetCaption("minimo");
        minimo.set_geometry_twips(3260, 820, 760, 255);
        auto& s3 = LB_simb.add(q.base + 2, q.p);
        s3.set_geometry_twips(4080, 820, 200, 255);
        q.fmin.set_geometry_twips(4280, 790, 760, 315);
        auto& mm2 = LB_unita.add(q.base * 2 + 2, q.p);
        mm2.SetCaption("[mm]");
        mm2.set_geometry_twips(5080, 820, 520, 255);
        q.unico.SetCaption("Utilizza un solo diametro");
        q.unico.set_geometry_twips(1620, 1190, 3200, 285);
        auto& cop = Label1.add(q.base + 2, q.p);
        cop.SetCaption(q.copriferro);
        cop.set_geometry_twips(60, 1600, 1500, 255);
        q.c.set_geometry_twips(1620, 1570, 760, 315);
        auto& cm = LB_unita.add(q.base * 2 + 3, q.p);
        cm.SetCaption("[cm]");
        cm.set_geometry_twips(2420, 1600, 520, 255);
        q.testo.set_geometry_twips(3060, 1600, 2540, 255);
        for (ComboBox* k : {&q.f1, &q.f2, &q.fmin}) k->SetStyle(vbComboDropdownList);
    }
    for (int i = 0; i < 6; ++i) LB_simb[i].SetCaption("\u00D8");
    chkArmRad.SetCaption("Disponi armatura perimetrale");
    chkArmRad.set_geometry_twips(120, 4525, 3500, 255);
    chkOttimizArm.SetCaption("Ottimizza per sez. rettangolare");
    chkOttimizArm.set_geometry_twips(120, 4761, 3500, 255);
    chkOttimizArm.SetEnabled(false);
    chkEscludiFe.SetCaption("Escludi le armature");
    chkEscludiFe.set_geometry_twips(120, 4996, 3500, 255);
    cmdOK.SetCaption("&OK");
    cmdOK.set_geometry_twips(3660, 5205, 1050, 400);
    cmdAnnulla.SetCaption("&Annulla");
    cmdAnnulla.SetCancel(true);
    cmdAnnulla.set_geometry_twips(4770, 5205, 1050, 400);
}

void FrmFerriSez::collega() {
    Activate = [this] { Attivazione(); };
    auto vivo = [this] { return attivato_ && !in_mostra_; };
    for (bool sup : {true, false}) {
        OptionButton& num = sup ? OpzNumFeSup : OpzNumFeInf;
        OptionButton& area = sup ? OpzAreaFeSup : OpzAreaFeInf;
        CheckBox& unico = sup ? chkFiUnicoSup : chkFiUnicoInf;
        area.Click = [this, sup, &unico, vivo] {
            (sup ? modello_.valori().ModoFerriSup : modello_.valori().ModoFerriInf) = 0;
            AbilitaVoci(sup);
            unico.SetEnabled(true);
            if (vivo()) valuta(sup);
        };
        num.Click = [this, sup, &unico, vivo] {
            (sup ? modello_.valori().ModoFerriSup : modello_.valori().ModoFerriInf) = 1;
            AbilitaVoci(sup);
            unico.SetEnabled(false);
            if (vivo()) valuta(sup);
        };
        TextBox& a = sup ? txtAreaFeSup : txtAreaFeInf;
        a.Change = [this, sup, &a, vivo] {
            if (const auto v = AreaCasella(a.Text())) (sup ? modello_.valori().AreaFeSup : modello_.valori().AreaFeInf) = *v;
            if (vivo()) valuta(sup);
        };
        for (int k : {1, 2}) {
            TextBox& t = sup ? (k == 1 ? txtNumFeSup1 : txtNumFeSup2) : (k == 1 ? txtNumFeInf1 : txtNumFeInf2);
            t.Change = [this, sup, k, &t, vivo] {
                auto& v = modello_.valori();
                if (const auto n = ContoFerri(t.Text()))
                    (sup ? (k == 1 ? v.NumFeSup1 : v.NumFeSup2) : (k == 1 ? v.NumFeInf1 : v.NumFeInf2)) = *n;
                if (vivo()) valuta(sup);
            };
            t.KeyPress = [&t](int& key) { FiltroTastoFerri(CasellaFerri::Numero, t.Text(), key); };
            ComboBox& f = sup ? (k == 1 ? cmbFiSup1 : cmbFiSup2) : (k == 1 ? cmbFiInf1 : cmbFiInf2);
            f.Click = [this, sup, k, &f, vivo] {
                auto& v = modello_.valori();
                (sup ? (k == 1 ? v.IndFiSup1 : v.IndFiSup2) : (k == 1 ? v.IndFiInf1 : v.IndFiInf2)) = f.ListIndex();
                if (vivo()) valuta(sup);
            };
        }
        TextBox& c = sup ? txtCopriFeSup : txtCopriFeInf;
        c.Change = [this, sup, &c, vivo] {
            auto& v = modello_.valori();
            (sup ? v.CopriferroSup : v.CopriferroInf) = CopriferroCasella(c.Text());
            if (vivo() && (sup ? v.ModoFerriSup : v.ModoFerriInf) == 0) valuta(sup);
        };
        ComboBox& fmin = sup ? cmbFiSupMin : cmbFiInfMin;
        fmin.Click = [this, sup, &fmin, vivo] {
            (sup ? modello_.valori().IndFiSupMin : modello_.valori().IndFiInfMin) = fmin.ListIndex();
            if (vivo()) valuta(sup);
        };
        unico.Click = [this, sup, &unico, vivo] {
            (sup ? modello_.valori().FiUnicoSup : modello_.valori().FiUnicoInf) = unico.Value() == vbChecked ? 1 : 0;
            if (vivo()) valuta(sup);
        };
        a.KeyPress = [&a](int& key) { FiltroTastoFerri(CasellaFerri::Area, a.Text(), key); };
        c.KeyPress = [&c](int& key) { FiltroTastoFerri(CasellaFerri::Copriferro, c.Text(), key); };
    }
    for (TextBox* t : {&txtAreaFeSup, &txtAreaFeInf, &txtCopriFeSup, &txtCopriFeInf, &txtNumFeSup1, &txtNumFeSup2,
                       &txtNumFeInf1, &txtNumFeInf2})
        t->GotFocus = [t] { SelezionaTutto(*t); };
    chkOttimizArm.Click = [this] { modello_.valori().OttimizzaRettangolare = chkOttimizArm.Value() == vbChecked ? 1 : 0; };
    chkArmRad.Click = [this] {
        modello_.valori().ArmaturaPerimetrale = chkArmRad.Value() == vbChecked ? 1 : 0;
        disposizione_perimetrale(chkArmRad.Value() == vbChecked);
    };
    chkEscludiFe.Click = [this] {
        modello_.valori().EscludiFerri = chkEscludiFe.Value() == vbChecked ? 1 : 0;
        abilita_escludi(chkEscludiFe.Value() == vbChecked);
    };
    cmdOK.Click = [this] {
        const std::vector<std::string> problemi = modello_.Conferma([this](const std::string& t) { return chiedi(t); });
        mostra_testi();
        if (!problemi.empty()) {
            // The layers are refused: the dialog stays open on them.
            std::string testo = "Armatura non accettata:";
            for (const std::string& p : problemi) testo += "\r\n" + p;
            MsgBox(testo, vbExclamation, Caption());
            return;
        }
        Hide();
        SetTag("OK");
    };
    cmdAnnulla.Click = [this] { annulla(); };
    // The close box cancels and keeps the dialog loaded; an unload by code (the program or
    // the window ending) goes through.
    QueryUnload = [this](int& cancel, int mode) {
        if (mode != platform::vbFormControlMenu) return;
        cancel = 1;
        annulla();
    };
}

void FrmFerriSez::RiempiCombo() {
    const std::vector<int> d = Sezione ? DiametriAcciaio(Sezione().TipoAcciaio) : std::vector<int>{};
    const bool prima = in_mostra_;
    in_mostra_ = true;
    for (ComboBox* c : {&cmbFiSupMin, &cmbFiInfMin, &cmbFiSup1, &cmbFiInf1, &cmbFiSup2, &cmbFiInf2}) {
        c->Clear();
        for (int v : d) c->AddItem(std::to_string(v));
    }
    in_mostra_ = prima;
}

void FrmFerriSez::AbilitaVoci(bool sup) {
    const bool area = (sup ? modello_.valori().ModoFerriSup : modello_.valori().ModoFerriInf) == 0;
    auto imposta = [](Control& c, bool on) {
        c.SetEnabled(on);
        if (auto* t = dynamic_cast<TextBox*>(&c)) t->SetBackColor(on ? qb_color(15) : kGrigioDisabilitato);
        if (auto* k = dynamic_cast<ComboBox*>(&c)) k->SetBackColor(on ? qb_color(15) : kGrigioDisabilitato);
    };
    imposta(sup ? txtAreaFeSup : txtAreaFeInf, area);
    imposta(sup ? cmbFiSupMin : cmbFiInfMin, area);
    const std::array<Control*, 4> numero = sup ? std::array<Control*, 4>{&txtNumFeSup1, &txtNumFeSup2, &cmbFiSup1, &cmbFiSup2}
                                               : std::array<Control*, 4>{&txtNumFeInf1, &txtNumFeInf2, &cmbFiInf1, &cmbFiInf2};
    for (Control* c : numero) imposta(*c, !area);
}

void FrmFerriSez::ValutaFerriSup() { valuta(true); }
void FrmFerriSez::ValutaFerriInf() { valuta(false); }

void FrmFerriSez::valuta(bool sup) {
    modello_.ValutaStrato(sup, [this](const std::string& t) { return chiedi(t); });
    mostra_testi();
}

bool FrmFerriSez::chiedi(const std::string& testo) {
    if (Domanda) return Domanda(testo);
    return MsgBox(testo, vbYesNo + vbExclamation, Caption()) == vbYes;
}

void FrmFerriSez::Attivazione() {
    RiempiCombo();
    modello_.Attiva(Valori ? Valori() : ValoriFerriSez{}, Sezione ? Sezione() : SezionePerFerri{});
    mostra_valori();
    attivato_ = true;
    SetTag("");
}

void FrmFerriSez::mostra_valori() {
    in_mostra_ = true;
    const ValoriFerriSez& v = modello_.valori();
    const int n = static_cast<int>(modello_.diametri().size());
    auto indice = [n](ComboBox& c, int i) { c.SetListIndex(n == 0 ? -1 : std::clamp(i, 0, n - 1)); };
    indice(cmbFiSupMin, v.IndFiSupMin);
    indice(cmbFiInfMin, v.IndFiInfMin);
    indice(cmbFiSup1, v.IndFiSup1);
    indice(cmbFiInf1, v.IndFiInf1);
    indice(cmbFiSup2, v.IndFiSup2);
    indice(cmbFiInf2, v.IndFiInf2);
    const ValoriFerriSez copia = v;  // the handlers below write into the model as they go
    auto spunta = [](CheckBox& c, int on) { c.SetValue(on == 1 ? vbChecked : vbUnchecked); };
    spunta(chkFiUnicoInf, copia.FiUnicoInf);
    spunta(chkFiUnicoSup, copia.FiUnicoSup);
    spunta(chkEscludiFe, copia.EscludiFerri);
    spunta(chkArmRad, copia.ArmaturaPerimetrale);
    spunta(chkOttimizArm, copia.OttimizzaRettangolare);
    (copia.ModoFerriInf == 1 ? OpzNumFeInf : OpzAreaFeInf).SetValue(true);
    (copia.ModoFerriSup == 1 ? OpzNumFeSup : OpzAreaFeSup).SetValue(true);
    // An option already set fires nothing: the boxes follow the mode all the same.
    modello_.valori().ModoFerriInf = copia.ModoFerriInf;
    modello_.valori().ModoFerriSup = copia.ModoFerriSup;
    AbilitaVoci(true);
    AbilitaVoci(false);
    chkFiUnicoSup.SetEnabled(copia.ModoFerriSup == 0);
    chkFiUnicoInf.SetEnabled(copia.ModoFerriInf == 0);
    txtAreaFeInf.SetText(Numero(copia.AreaFeInf));
    txtAreaFeSup.SetText(Numero(copia.AreaFeSup));
    txtCopriFeInf.SetText(Numero(copia.CopriferroInf));
    txtCopriFeSup.SetText(Numero(copia.CopriferroSup));
    txtNumFeInf1.SetText(Conto(copia.NumFeInf1));
    txtNumFeSup1.SetText(Conto(copia.NumFeSup1));
    txtNumFeInf2.SetText(Conto(copia.NumFeInf2));
    txtNumFeSup2.SetText(Conto(copia.NumFeSup2));
    modello_.valori() = copia;
    disposizione_perimetrale(copia.ArmaturaPerimetrale == 1);
    abilita_escludi(copia.EscludiFerri == 1);
    in_mostra_ = false;
    mostra_testi();
}

void FrmFerriSez::mostra_testi() {
    lbFeSup.SetCaption(modello_.TestoSup());
    lbFeInf.SetCaption(modello_.TestoInf());
}

void FrmFerriSez::disposizione_perimetrale(bool perimetrale) {
    Label2.SetCaption(perimetrale ? "Armatura Perimetrale" : "Armatura Superiore");
    Label1[2].SetCaption(perimetrale ? "Copriferro:" : "Copriferro sup.:");
    const bool escludi = chkEscludiFe.Value() == vbChecked;
    Picture2.SetEnabled(!perimetrale && !escludi);
    Picture2.SetVisible(!perimetrale);
    OpzNumFeInf.SetEnabled(!perimetrale && !escludi);
    OpzAreaFeInf.SetEnabled(!perimetrale && !escludi);
    chkOttimizArm.SetEnabled(perimetrale && !escludi);
    const double tab = perimetrale ? 2400 : 4408;
    const double tops[4] = {perimetrale ? 2484.0 : 4525.0, perimetrale ? 2720.0 : 4761.0, perimetrale ? 2955.0 : 4996.0,
                            perimetrale ? 3160.0 : 5205.0};
    tabFer.set_geometry_twips(tabFer.left_twips(), tabFer.top_twips(), tabFer.width_twips(), tab);
    chkArmRad.set_geometry_twips(chkArmRad.left_twips(), tops[0], chkArmRad.width_twips(), chkArmRad.height_twips());
    chkOttimizArm.set_geometry_twips(chkOttimizArm.left_twips(), tops[1], chkOttimizArm.width_twips(), chkOttimizArm.height_twips());
    chkEscludiFe.set_geometry_twips(chkEscludiFe.left_twips(), tops[2], chkEscludiFe.width_twips(), chkEscludiFe.height_twips());
    cmdOK.set_geometry_twips(cmdOK.left_twips(), tops[3], cmdOK.width_twips(), cmdOK.height_twips());
    cmdAnnulla.set_geometry_twips(cmdAnnulla.left_twips(), tops[3], cmdAnnulla.width_twips(), cmdAnnulla.height_twips());
    const double alto = perimetrale ? 4530 : 6870;
    Move(Left(), Top(), Width(), alto);
    set_client_size_twips(5880, alto - 480);
}

void FrmFerriSez::abilita_escludi(bool escludi) {
    const bool perimetrale = chkArmRad.Value() == vbChecked;
    chkArmRad.SetEnabled(!escludi);
    Picture1.SetEnabled(!escludi);
    Picture2.SetEnabled(!escludi && !perimetrale);
    OpzNumFeSup.SetEnabled(!escludi);
    OpzAreaFeSup.SetEnabled(!escludi);
    OpzNumFeInf.SetEnabled(!escludi && !perimetrale);
    OpzAreaFeInf.SetEnabled(!escludi && !perimetrale);
    chkOttimizArm.SetEnabled(!escludi && perimetrale);
    if (EscludiCambiato && !in_mostra_) EscludiCambiato(escludi);
}

void FrmFerriSez::annulla() {
    modello_.Annulla();
    mostra_valori();
    if (EscludiCambiato) EscludiCambiato(modello_.valori().EscludiFerri == 1);
    Hide();
    SetTag("");
}

}  // namespace dunor::sez

#include "common/outlines/form_sezione_tipo.h"

#include <initializer_list>
#include <string>

#include "common/outlines/disegno_sezione_tipo.h"

namespace dunor::sez {

FormSezioneTipo::FormSezioneTipo(std::string nome, const std::array<const char*, 14>& didascalie,
                                 const RegoleCaselleSezioneTipo& regole, QuotaBase base)
    : Form(std::move(nome)), regole_(regole), base_(base) {
    SetCaption("Sezione Tipo");
    Titolo.SetCaption("Geometria Sezione");
    Titolo.SetFontBold(true);
    Picture3.set_auto_redraw(true);
    Picture3.SetBackColor(platform::qb_color(15));
    for (int k = 1; k <= 13; ++k) {
        auto& l = Label1.add(k, *this);
        l.SetCaption(didascalie[static_cast<std::size_t>(k)]);
        auto& t = txtSez.add(k, *this);
        t.SetAlignment(platform::vbRightJustify);
        auto& u = LB_UniMis.add(k, *this);
        u.SetCaption(k == 13 ? "" : "[cm]");
        for (platform::Control* c : std::initializer_list<platform::Control*>{&l, &t, &u}) c->SetVisible(false);
    }
    cmdOK.SetCaption("&OK");
    cmdAnnulla.SetCaption("&Annulla");
    cmdAnnulla.SetCancel(true);
    cmdApplica.SetCaption("A&pplica");

    cmbSez.Click = [this] {
        if (cmbSez.SelectedItem() < 1) return;
        IndiceSezioneTipo = cmbSez.SelectedItem();
        SpostaControlli(IndiceSezioneTipo);
        Anteprima();
    };
    txtSez.on(&platform::TextBox::Change, [this](int k) { txtSez_Change(k); });
    txtSez.on(&platform::TextBox::GotFocus, [this](int k) {
        txtSez[k].SetSelStart(0);
        txtSez[k].SetSelLength(static_cast<int>(txtSez[k].Text().size()));
        Anteprima(k);
    });
    // Digits, Backspace and one comma: Enter and the minus are refused with every other key.
    txtSez.on(&platform::TextBox::KeyPress, [this](int k, int& a) { FiltroVirgola(txtSez[k].Text(), a); });
}

DatiSezioneTipo FormSezioneTipo::Dati() const {
    DatiSezioneTipo d;
    d.indice = IndiceSezioneTipo;
    d.dim = DimSezioneTipo;
    d.segmenti_cerchio = NumSegmentiCerchio;
    return d;
}

void FormSezioneTipo::Anteprima(int casella) {
    DisegnaSchizzoSezioneTipo(Picture3, SchizzaSezioneTipo(Dati(), casella, base_));
}

void FormSezioneTipo::txtSez_Change(int k) {
    DimSezioneTipo[k] = NumeroVirgola(txtSez[k].Text());
    if (in_layout_) return;
    // A box the rules rewrite takes its number only: the rules already ran over it.
    if (!riscrivendo_) {
        riscrivendo_ = true;
        for (const RiscritturaCasella& r : RiscrittureCaselle(IndiceSezioneTipo, k, DimSezioneTipo, regole_))
            if (txtSez[r.Casella].Text() != r.Testo) txtSez[r.Casella].SetText(r.Testo);
        riscrivendo_ = false;
    }
    Anteprima(k);
}

}  // namespace dunor::sez

// Scene 0, the title: banners only (logo, "h", "i", slogan, notice), and after
// 301 ticks the attract play of the next event. EnterTitle is called at start-up
// and by every scene that ends; TitleUpdate by the dispatcher once per tick.
#include "title/title.h"

#include <string>

#include "base/random.h"
#include "loop/input.h"
#include "loop/scenes.h"
#include "render/angles.h"
#include "render/backbuffer.h"
#include "text/sjis.h"
#include "text/texts.h"

namespace pek {

TitleState Title;

namespace {

constexpr auto Tag00 = "ｼﾗﾚｻﾞﾙ5ｼｭｷｮｳｷﾞ"_sj;
constexpr auto Tag01 = "ﾎﾝｶｸﾌｳｱｸｼｮﾝｹﾞｰﾑ"_sj;
constexpr auto Tag02 = "ﾋｼﾞﾝﾄﾞｳﾃｷ"_sj;
constexpr auto Tag03 = "ｺﾚﾃﾞｲｲﾉｶ"_sj;
constexpr auto Tag04 = "ｷｷｼﾆﾏｻﾙ"_sj;
constexpr auto Tag05 = "ｼｬﾆﾑﾆｽｽﾒ"_sj;
constexpr auto Tag06 = "ﾔﾏﾄﾀﾞﾏｼｲ"_sj;
constexpr auto Tag07 = "ﾑｹﾞﾝｼﾞｺﾞｸ"_sj;
constexpr auto Tag08 = "ﾑｺﾞｲﾑｺﾞｽｷﾞﾙ"_sj;
constexpr auto Tag09 = "ｿﾚﾊﾑﾘﾀﾞ"_sj;
constexpr auto Tag10 = "ｶﾅｼｷｾﾝｼﾀﾁ"_sj;
constexpr auto Tag11 = "ｷﾛｸｿﾚﾊﾊｶﾅｲ"_sj;
constexpr auto Tag12 = "ｱｼﾀﾆﾑｶｯﾃ"_sj;
constexpr auto Tag13 = "ﾊｼﾞﾒﾉｲｯﾎﾟ"_sj;
constexpr auto Tag14 = "ﾏｴｦｼｯｶﾘﾐﾛ"_sj;
constexpr auto Tag15 = "ﾏﾀﾞﾏﾀﾞｱﾏｲﾈ"_sj;
constexpr auto Tag16 = "ｷﾞﾈｽﾆﾁｮｳｾﾝ"_sj;
constexpr auto Tag17 = "ｹﾞﾝｶｲｦｺｴﾛ"_sj;
constexpr auto Tag18 = "ｵﾚﾀﾁﾆｱｽﾊﾅｲ"_sj;
constexpr auto Tag19 = "ｿﾚﾅﾘﾆ"_sj;
constexpr auto Tag20 = "ｱｽｦﾐｽｴﾙ"_sj;
constexpr auto Tag21 = "ｻﾗﾅﾙﾀｶﾐ"_sj;
constexpr auto Tag22 = "ｺﾝﾅﾓﾝｼﾞｬﾅｲ"_sj;
constexpr auto Tag23 = "ﾑﾘｦｼｮｳﾁﾃﾞ"_sj;
constexpr auto Tag24 = "ｲｯｼﾐﾀﾞﾚﾇ"_sj;
constexpr auto Tag25 = "ﾔﾎﾞｳﾉﾊﾃ"_sj;
constexpr auto Tag26 = "ﾑﾀﾞﾅﾄﾞﾘｮｸ"_sj;
constexpr auto Tag27 = "ｻｲﾊﾃﾉﾁ"_sj;
constexpr auto Tag28 = "ｼﾞﾀﾞｲﾉｶｶﾞﾐ"_sj;
constexpr auto Tag29 = "ｺｴﾃﾐｾﾙ"_sj;
constexpr auto Tag30 = "ﾐﾁﾉｾｶｲ"_sj;
constexpr auto Tag31 = "ﾏｴﾑｷｼｺｳ"_sj;

constexpr std::string_view Taglines[TaglineCount] = {
    Tag00, Tag01, Tag02, Tag03, Tag04, Tag05, Tag06, Tag07, Tag08, Tag09, Tag10,
    Tag11, Tag12, Tag13, Tag14, Tag15, Tag16, Tag17, Tag18, Tag19, Tag20, Tag21,
    Tag22, Tag23, Tag24, Tag25, Tag26, Tag27, Tag28, Tag29, Tag30, Tag31,
};

constexpr auto LogoText = "ﾍﾟｹﾀｸﾝ"_sj;
constexpr auto LetterH = "h"_sj;
constexpr auto LetterI = "i"_sj;
constexpr auto FrameMark = "ｰ"_sj;
constexpr auto PaletteNotice = "256ｼｮｸｽｲｼｮｳ"_sj;

constexpr i32 TitleTicks = 300;  // the last tick of the title, t = 0..300
constexpr i32 LetterSize = 92;   // "h" and "i" once they have landed

// The logo is knocked out of place in a random direction.
void StrikeLogo() {
    Title.LogoAngle = RandInt(1023);
    Title.LogoRadius = RandInt(16) + 48;
}

void PostLogo(i32 t) {
    if (t <= 32) return;
    const i32 x = 64 + CosOf(Title.LogoAngle) * Title.LogoRadius / 256;
    const i32 y = 160 + SinOf(Title.LogoAngle) * Title.LogoRadius / 256;
    PostBanner(LogoText, x, y, 64, 1);
}

void PostSlogan(i32 t) {
    if (t <= 128) return;
    const std::string_view slogan = Tagline(Title.TaglineIndex);
    std::string framed;
    framed.reserve(slogan.size() + 2);
    framed.append(FrameMark).append(slogan).append(FrameMark);
    const i32 length = static_cast<i32>(slogan.size());
    PostBanner(framed, 288 - 16 * length, 300, 32, 1);
}

void PostLetters(i32 t) {
    if (t < 64) return;
    if (t <= 72) {
        PostBanner(LetterH, 380, 140, 1820 - 24 * t, 1);
    } else if (t == 73 || t == 81) {
        StrikeLogo();
    } else if (t <= 80) {
        PostBanner(LetterH, 400, 140, LetterSize, 1);
        PostBanner(LetterI, 480, 140, 2012 - 24 * t, 1);
    } else {
        PostBanner(LetterH, 400, 140, LetterSize, 1);
        PostBanner(LetterI, 480, 140, LetterSize, 1);
    }
}

// Each tick the offset turns roughly to the opposite side and loses a sixth.
void ShakeLogo() {
    Title.LogoAngle = (Title.LogoAngle + 400 + RandInt(224)) % 1024;
    Title.LogoRadius -= Title.LogoRadius / 6;
    if (Title.LogoRadius < 6) Title.LogoRadius = 0;
}

// The next event's attract play, in turn: tob first after program start.
void AdvanceAttractCycle() {
    Title.AttractCounter = WrapAdd(Title.AttractCounter, 1);
    StartAttractPlay(Title.AttractCounter);
}

}  // namespace

std::string_view Tagline(int index) {
    if (index < 0 || index >= TaglineCount) return {};
    return Taglines[index];
}

void EnterTitle() {
    Scenes.ChallengeMode = false;
    ReleaseMouse();
    ClearTexts();
    SetScene(SceneTitle);
    Title.TitleTick = 0;
    Title.LogoAngle = 0;
    Title.LogoRadius = 0;
    Title.TaglineIndex = RandInt(TaglineCount);
    if (!BackBuffer.PaletteMode) PostBanner(PaletteNotice, 32, 100, 32, 960);
}

void TitleUpdate() {
    const i32 t = Title.TitleTick;
    PostLogo(t);
    PostSlogan(t);
    PostLetters(t);
    ShakeLogo();
    Title.TitleTick = WrapAdd(t, 1);
    if (Title.TitleTick > TitleTicks) AdvanceAttractCycle();
}

}  // namespace pek

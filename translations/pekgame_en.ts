<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>HighScores</name>
    <message>
        <source>かけぬけろどうげんざか</source>
        <translation>Dash up Dogenzaka</translation>
    </message>
    <message>
        <source>すーぱーとびばこ</source>
        <translation>Super vaulting box</translation>
    </message>
    <message>
        <source>おおおかさばき</source>
        <translation>Judge Ooka&apos;s tug of war</translation>
    </message>
    <message>
        <source>ひとなげ</source>
        <translation>Person throw</translation>
    </message>
    <message>
        <source>ぎゃくふぁいやー</source>
        <translation>Backfire</translation>
    </message>
    <message>
        <source>べすとおぶぺけた</source>
        <translation>Best of Peketa</translation>
    </message>
    <message>
        <source>%1ﾋﾞｮｳ%2</source>
        <extracomment>seconds and milliseconds of a time</extracomment>
        <translation>%1.%2 s</translation>
    </message>
    <message numerus="yes">
        <source>%1ﾀﾞﾝ</source>
        <extracomment>tiers of the vaulting box</extracomment>
        <translation>
            <numerusform>%1 tier</numerusform>
            <numerusform>%1 tiers</numerusform>
        </translation>
    </message>
    <message>
        <source>%1ﾐﾘ</source>
        <extracomment>a distance in millimetres</extracomment>
        <translation>%1 mm</translation>
    </message>
    <message numerus="yes">
        <source>%1ﾃﾝ</source>
        <extracomment>points of the challenge run</extracomment>
        <translation>
            <numerusform>%1 point</numerusform>
            <numerusform>%1 points</numerusform>
        </translation>
    </message>
    <message>
        <source>はいすこあ</source>
        <translation>High scores</translation>
    </message>
    <message>
        <source>いちい</source>
        <translation>1st</translation>
    </message>
    <message>
        <source>にい</source>
        <translation>2nd</translation>
    </message>
    <message>
        <source>さんい</source>
        <translation>3rd</translation>
    </message>
    <message>
        <source>リプレイ</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>この記録の走りを再生します (Esc で終了)</source>
        <translation>Plays the run that made this record (Esc ends it)</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>ｹﾞｰﾑ(&amp;G)</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>開始(&amp;S)</source>
        <translation>&amp;Start challenge</translation>
    </message>
    <message>
        <source>ﾎﾟｰｽﾞ(&amp;P)</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>かけぬけろ</source>
        <translation>Street race</translation>
    </message>
    <message>
        <source>とびばこ</source>
        <translation>Vaulting box</translation>
    </message>
    <message>
        <source>おおおか</source>
        <translation>Tug of war</translation>
    </message>
    <message>
        <source>ひとなげ</source>
        <translation>Person throw</translation>
    </message>
    <message>
        <source>ふぁいやー</source>
        <translation>Fire escape</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>ﾊｲｽｺｱ(&amp;S)</source>
        <translation>High &amp;scores</translation>
    </message>
    <message>
        <source>ぺけたくん</source>
        <translation>Challenge run</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>ﾊｲｽｺｱの初期化</source>
        <translation>Reset high scores</translation>
    </message>
    <message>
        <source>ｳｲﾝﾄﾞｳｻｲｽﾞの設定</source>
        <translation>Window size</translation>
    </message>
    <message>
        <source>ｽﾓｰﾙ(400x300)</source>
        <translation>Small (400x300)</translation>
    </message>
    <message>
        <source>ﾉｰﾏﾙ(640x480)</source>
        <translation>Normal (640x480)</translation>
    </message>
    <message>
        <source>ﾗｰｼﾞ(800x600)</source>
        <translation>Large (800x600)</translation>
    </message>
    <message>
        <source>言語 (Language)</source>
        <translation>Language (言語)</translation>
    </message>
    <message>
        <source>ｼｽﾃﾑに合わせる</source>
        <translation>System language</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>目次(&amp;C)</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報(&amp;A)</source>
        <translation>&amp;About</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>ﾊｲｽｺｱを初期化します</source>
        <translation>The high scores will be reset.</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟﾌｧｲﾙ %1 が見つかりません</source>
        <translation>Help file %1 not found</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ %1 が壊れています</source>
        <translation>The file %1 is damaged</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ %1 が壊れています (%2 に残しました)</source>
        <translation>The file %1 is damaged (kept as %2)</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ %1 を読めません (%2)</source>
        <translation>Cannot read the file %1 (%2)</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ %1 に書き込めません</source>
        <translation>Cannot write the file %1</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ %1 が見つかりません</source>
        <translation>File %1 not found</translation>
    </message>
    <message>
        <source>通常のﾌｧｲﾙではありません</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>読み取りの許可がありません</source>
        <translation>no permission to read it</translation>
    </message>
    <message>
        <source>このリプレイはこのゲームの種目に合いません。</source>
        <translation>The replay does not fit this game&apos;s events.</translation>
    </message>
    <message>
        <source>リプレイのファイルが見つかりません。</source>
        <translation>The replay file is missing.</translation>
    </message>
    <message>
        <source>リプレイのファイルではありません。</source>
        <translation>The file is not a replay.</translation>
    </message>
    <message>
        <source>新しい版のゲームで記録されたリプレイです (ファイルの版 %1、この版が読めるのは %2 まで)。</source>
        <translation>The replay was recorded by a newer version of the game (file version %1; this version reads up to %2).</translation>
    </message>
    <message>
        <source>リプレイのファイルが途中で切れています。</source>
        <translation>The replay file is cut short.</translation>
    </message>
    <message>
        <source>リプレイのファイルが壊れています。</source>
        <translation>The replay file is damaged.</translation>
    </message>
    <message>
        <source>リプレイを再生できません。</source>
        <translation>The replay cannot be played.</translation>
    </message>
</context>
<context>
    <name>QtHost</name>
    <message>
        <source>ぺけたくんハイ!</source>
        <translation>Peketakun Hi!</translation>
    </message>
</context>
<context>
    <name>pek::HelpViewer</name>
    <message>
        <source>ぺけたくんハイ! ﾍﾙﾌﾟ</source>
        <translation>Peketakun Hi! Help</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>目次</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>pek::TPek_Main_Form</name>
    <message>
        <source>ぺけたくんハイ!</source>
        <translation>Peketakun Hi!</translation>
    </message>
</context>
<context>
    <name>pek::TPek_Scr_Form1</name>
    <message>
        <source>ぺけたくんハイ!</source>
        <translation>Peketakun Hi!</translation>
    </message>
</context>
<context>
    <name>pek::TVerForm</name>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>ぺけたくんハイ!</source>
        <translation>Peketakun Hi!</translation>
    </message>
    <message>
        <source>(C) ぺけたくん工房</source>
        <comment>the maker&apos;s notice</comment>
        <translation>(C) Peketakun Studio</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>peksaver</name>
    <message>
        <source>ぺけたくんハイ!すくりーんせーばー</source>
        <translation>Peketakun Hi! screen saver</translation>
    </message>
    <message>
        <source>設定はサポートされていません</source>
        <translation>Settings are not supported</translation>
    </message>
    <message>
        <source>パスワードはサポートされていません</source>
        <translation>Passwords are not supported</translation>
    </message>
    <message>
        <source>ウィンドウ番号がありません</source>
        <translation>No window id given</translation>
    </message>
    <message>
        <source>「%1」はウィンドウ番号ではありません</source>
        <translation>“%1” is not a window id</translation>
    </message>
    <message>
        <source>ウィンドウ %1 がありません</source>
        <translation>There is no window %1</translation>
    </message>
</context>
</TS>

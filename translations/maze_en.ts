<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CheckLine</name>
    <message>
        <source>迷路の検査</source>
        <translation>Maze check</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>ファイルは一つだけです: %1</source>
        <translation>only one file can be given; also given: %1</translation>
    </message>
</context>
<context>
    <name>Demo</name>
    <message>
        <source>前へ進む</source>
        <translation>step forward</translation>
    </message>
    <message>
        <source>後ろへ下がる</source>
        <translation>step back</translation>
    </message>
    <message>
        <source>左へ寄る</source>
        <translation>step left</translation>
    </message>
    <message>
        <source>右へ寄る</source>
        <translation>step right</translation>
    </message>
    <message>
        <source>左を向く</source>
        <translation>turn left</translation>
    </message>
    <message>
        <source>右を向く</source>
        <translation>turn right</translation>
    </message>
    <message>
        <source>プレイヤーの刻み</source>
        <translation>player tick</translation>
    </message>
    <message>
        <source>敵の刻み</source>
        <translation>enemy tick</translation>
    </message>
    <message>
        <source>終了の確かめ</source>
        <translation>finish check</translation>
    </message>
    <message>
        <source>キー「%1」</source>
        <translation>key “%1”</translation>
    </message>
    <message>
        <source>敵の速さ %1 ms</source>
        <translation>enemy speed %1 ms</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>再開</source>
        <translation>resume</translation>
    </message>
    <message>
        <source>マップ非表示</source>
        <translation>map hidden</translation>
    </message>
    <message>
        <source>マップ表示</source>
        <translation>map shown</translation>
    </message>
    <message>
        <source>ビューの大きさ %1×%2</source>
        <translation>view size %1 × %2</translation>
    </message>
    <message>
        <source>終了のあと死亡</source>
        <translation>finished, then died</translation>
    </message>
    <message>
        <source>死亡</source>
        <translation>died</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>finished</translation>
    </message>
    <message>
        <source>途中</source>
        <translation>unfinished</translation>
    </message>
    <message>
        <source>マップの敵の番号 %1 は 30 を超えています</source>
        <translation>the map’s enemy count, %1, is above 30</translation>
    </message>
    <message>
        <source>マップにプレイヤーの置ける床がありません</source>
        <translation>the map has no cell for the player to start on</translation>
    </message>
    <message>
        <source>マップに敵の置ける床がありません</source>
        <translation>the map has no cell for an enemy to start on</translation>
    </message>
    <message>
        <source>開けません: %1</source>
        <translation>cannot open it: %1</translation>
    </message>
    <message>
        <source>ふつうのファイルではありません</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>大きすぎます（%1 バイト、上限 %2 バイト）</source>
        <translation>too large (%1 bytes, at most %2)</translation>
    </message>
    <message>
        <source>途中で切れています（%1 バイト、%2 バイト要ります）</source>
        <translation>truncated (%1 bytes where %2 are needed)</translation>
    </message>
    <message>
        <source>デモ ファイルではありません（MAZEDEMO で始まりません）</source>
        <translation>not a demo file (it does not start with MAZEDEMO)</translation>
    </message>
    <message>
        <source>版 %1 はこのゲームより新しい形式です（読めるのは版 %2 まで）</source>
        <translation>version %1 is newer than this game reads (up to version %2)</translation>
    </message>
    <message>
        <source>版 %1 という形式はありません</source>
        <translation>there is no version %1</translation>
    </message>
    <message>
        <source>始めの設定の値 %1 が範囲の外です</source>
        <translation>a start setting is out of range: %1</translation>
    </message>
    <message>
        <source>イベントの数 %1 が多すぎます（上限 %2）</source>
        <translation>the event count %1 is too large (at most %2)</translation>
    </message>
    <message>
        <source>イベント %1: 種類 %2 はありません</source>
        <translation>event %1: there is no event kind %2</translation>
    </message>
    <message>
        <source>イベント %1: 値 %2 が範囲の外です</source>
        <translation>event %1: the value %2 is out of range</translation>
    </message>
    <message>
        <source>イベント %1: 時刻 %2 ms が前のイベントの %3 ms より前です</source>
        <translation>event %1: its time %2 ms is before the previous event’s %3 ms</translation>
    </message>
    <message>
        <source>終わりのあとに余分なバイトがあります（%1 バイト、%2 バイトのはず）</source>
        <translation>extra bytes after the end (%1 bytes where %2 were expected)</translation>
    </message>
    <message>
        <source>記録された結果の値 %1 が範囲の外です</source>
        <translation>a value of the recorded outcome is out of range: %1</translation>
    </message>
    <message>
        <source>[%1] -&gt; [%2]  残りの命 %3  %4  プレイヤーの刻み %5  敵の刻み %6  ダイジェスト %7</source>
        <translation>[%1] -&gt; [%2]  lives %3  %4  player ticks %5  enemy ticks %6  digest %7</translation>
    </message>
    <message>
        <source>イベント %1（%2、%3 秒）</source>
        <translation>event %1 (%2 at %3 s)</translation>
    </message>
    <message>
        <source>%1 のあと、ゲームの状態が記録と違います</source>
        <translation>after %1 the game differs from the recording</translation>
    </message>
    <message>
        <source>%1 は、止まったタイマーの刻みです</source>
        <translation>%1 is a tick of a timer the game had stopped</translation>
    </message>
    <message>
        <source>%1 は、一時停止中の刻みです</source>
        <translation>%1 is a tick while the game was paused</translation>
    </message>
    <message>
        <source>すべてのイベントが合いましたが、結果が記録と違います（記録: %1）</source>
        <translation>every event agrees, but the end differs from the recording (recorded: %1)</translation>
    </message>
    <message>
        <source>%1 バイト目: %2</source>
        <translation>at byte %1: %2</translation>
    </message>
    <message>
        <source>イベント %1: 時刻 %2 ms が一日（%3 ms）より後です</source>
        <translation>event %1: its time %2 ms is later than one day (%3 ms)</translation>
    </message>
</context>
<context>
    <name>EditingTools</name>
    <message>
        <source>ペン</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>押したまま動かすと、通ったマスを最初のマスと同じ種類に塗ります</source>
        <translation>Drag to paint every cell you cross the way the first cell turned</translation>
    </message>
    <message>
        <source>直線</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>押した所から離した所まで、まっすぐにマスを塗ります</source>
        <translation>A straight line of cells from where you press to where you let go</translation>
    </message>
    <message>
        <source>四角</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>角から角まで壁で囲みます。Shift を押したままなら中も壁にします</source>
        <translation>A room of wall from corner to corner; with Shift held, filled with wall</translation>
    </message>
    <message>
        <source>塗りつぶし</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>クリックしたマスとつながった同じ種類のマスを、もう一方の種類にします</source>
        <translation>Turns the area of the clicked cell&apos;s kind into the other kind</translation>
    </message>
    <message>
        <source>選択</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>範囲を選びます。Ctrl+C でコピー、Ctrl+X で切り取り、Ctrl+V で貼り付け、Delete で壁にします</source>
        <translation>Drag a selection; Ctrl+C copies, Ctrl+X cuts, Ctrl+V pastes, Delete turns it to wall</translation>
    </message>
</context>
<context>
    <name>EditorSession</name>
    <message>
        <source>%1 はフォルダーではありません。</source>
        <translation>%1 is not a folder.</translation>
    </message>
    <message>
        <source>%1 を開けません: %2</source>
        <translation>Cannot open %1: %2</translation>
    </message>
    <message>
        <source>%1 は、ほかのユーザーのフォルダーです。</source>
        <translation>%1 belongs to another user.</translation>
    </message>
    <message>
        <source>%1 は、ほかのユーザーも書き込めるフォルダーです。</source>
        <translation>%1 can be written by other users.</translation>
    </message>
    <message>
        <source>%1 に書き込めません: %2</source>
        <translation>Cannot write in %1: %2</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>迷路クリア</source>
        <translation>Clear maze</translation>
    </message>
    <message>
        <source>配列セーブ</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>配列ロード</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>敵の数</source>
        <translation>Enemies</translation>
    </message>
    <message>
        <source>Maze File</source>
        <translation>Maze Editor</translation>
    </message>
    <message>
        <source>迷路は保存されていません。閉じる前に保存しますか？</source>
        <translation>The maze has not been saved. Save it before closing?</translation>
    </message>
    <message>
        <source>迷路</source>
        <translation>Maze grid</translation>
    </message>
    <message>
        <source>矢印キーでマスを選び、スペースキーで壁と床を切り替えます。</source>
        <translation>Choose a cell with the arrow keys; Space turns it from wall to floor or back.</translation>
    </message>
    <message>
        <source>プレイ</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>ランダム</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>この迷路をゲームで遊びます (F5)</source>
        <translation>Play this maze in the game (F5)</translation>
    </message>
    <message>
        <source>ランダムな迷路を作ります (Ctrl+G)</source>
        <translation>Make a random maze (Ctrl+G)</translation>
    </message>
    <message>
        <source>このまま遊びますか？</source>
        <translation>Start the game with it all the same?</translation>
    </message>
    <message>
        <source>いまの迷路のシード: %1</source>
        <translation>Seed of this maze: %1</translation>
    </message>
    <message>
        <source>zer  idiva  zorivez</source>
        <translation>Maze Editor</translation>
    </message>
    <message>
        <source>ランダムな迷路を作りました。シード %1</source>
        <translation>Random maze made, seed %1</translation>
    </message>
    <message>
        <source>リンクをコピー</source>
        <translation>Copy link</translation>
    </message>
    <message>
        <source>この迷路を遊べるページのリンクをコピーします (Ctrl+L)</source>
        <translation>Copy a link to the page that plays this maze (Ctrl+L)</translation>
    </message>
    <message>
        <source>このままリンクをコピーしますか？</source>
        <translation>Copy the link all the same?</translation>
    </message>
    <message>
        <source>リンクをコピーしました</source>
        <translation>Link copied</translation>
    </message>
</context>
<context>
    <name>FileChangeWatch</name>
    <message>
        <source>%1
が、ほかで変更されました。読み込み直しますか？</source>
        <translation>%1
has been changed elsewhere. Load it again?</translation>
    </message>
    <message>
        <source>%1
が、ほかで変更されました。保存するときは、上書きするかどうかをたずねます。</source>
        <translation>%1
has been changed elsewhere. Saving will ask before replacing it.</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>名前のない迷路</source>
        <translation>Untitled maze</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>FILE</source>
        <translation>File</translation>
    </message>
    <message>
        <source>LOAD_FILE</source>
        <translation>Open map…</translation>
    </message>
    <message>
        <source>START</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>マップ非表示</source>
        <translation>Hide map</translation>
    </message>
    <message>
        <source>敵キャラのスピード</source>
        <translation>Enemy speed</translation>
    </message>
    <message>
        <source>遅い</source>
        <translation>Slowest</translation>
    </message>
    <message>
        <source>少し遅い</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>少し速い</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>速い</source>
        <translation>Faster</translation>
    </message>
    <message>
        <source>極速</source>
        <translation>Fastest</translation>
    </message>
    <message>
        <source>ウインドーサイズ</source>
        <translation>View size</translation>
    </message>
    <message>
        <source>１００×１００</source>
        <translation>100 × 100</translation>
    </message>
    <message>
        <source>２００×２００</source>
        <translation>200 × 200</translation>
    </message>
    <message>
        <source>３００×３００</source>
        <translation>300 × 300</translation>
    </message>
    <message>
        <source>４００×４００</source>
        <translation>400 × 400</translation>
    </message>
    <message>
        <source>５００×５００</source>
        <translation>500 × 500</translation>
    </message>
    <message>
        <source>６００×６００</source>
        <translation>600 × 600</translation>
    </message>
    <message>
        <source>フルウインドー</source>
        <translation>Full window</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Quorvel！  バージョン %1

一人称視点の迷路の追いかけっこです。
すべての床のマスを踏んで、敵から逃げてください。

%2</source>
        <translation>Quorvel! version %1

A first-person maze chase.
Step on every floor cell and keep away from the enemies.

%2</translation>
    </message>
    <message>
        <source>終了！</source>
        <translation>Finished!</translation>
    </message>
    <message>
        <source>あなたは死にました</source>
        <translation>You died</translation>
    </message>
    <message numerus="yes">
        <source>命を一つ失いました。残りの命 %n</source>
        <translation>
            <numerusform>A life lost: %n life left</numerusform>
            <numerusform>A life lost: %n lives left</numerusform>
        </translation>
    </message>
    <message>
        <source>Quorvel ！</source>
        <translation>Quorvel!</translation>
    </message>
    <message>
        <source>Quorvel！</source>
        <translation>Quorvel!</translation>
    </message>
    <message>
        <source>設定を記憶する</source>
        <translation>Remember these settings</translation>
    </message>
    <message>
        <source>最小化したら一時停止</source>
        <translation>Pause when minimized</translation>
    </message>
    <message>
        <source>ほかのウインドーに移ったら一時停止</source>
        <translation>Pause when another window is active</translation>
    </message>
    <message>
        <source> [一時停止中]</source>
        <translation> [paused]</translation>
    </message>
    <message>
        <source>一時停止中</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>ステージ</source>
        <translation>Stages</translation>
    </message>
    <message>
        <source>残りの命</source>
        <translation>Lives</translation>
    </message>
    <message>
        <source>START は、ゲームを始めたフォルダー (%1) の map02.wad を遊びます。ほかのマップは「ステージ」メニューか LOAD_FILE から選べます。</source>
        <translation>Start plays map02.wad from the folder the game was started in (%1). Choose another map with File → Open map… or from the Stages menu.</translation>
    </message>
    <message>
        <source> [再生終了]</source>
        <translation> [replay ended]</translation>
    </message>
    <message>
        <source> [再生中]</source>
        <translation> [replay]</translation>
    </message>
    <message>
        <source>%1: 書き込めません（%2）</source>
        <translation>%1: cannot be written (%2)</translation>
    </message>
</context>
<context>
    <name>HistoryKeys</name>
    <message numerus="yes">
        <source>%n マス</source>
        <translation>
            <numerusform>%n cell</numerusform>
            <numerusform>%n cells</numerusform>
        </translation>
    </message>
    <message>
        <source>敵の数 %1</source>
        <translation>enemy number %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>元に戻せるものはありません</source>
        <translation>Nothing to undo</translation>
    </message>
    <message>
        <source>元に戻しました：%1</source>
        <translation>Undone: %1</translation>
    </message>
    <message>
        <source>やり直せるものはありません</source>
        <translation>Nothing to redo</translation>
    </message>
    <message>
        <source>やり直しました：%1</source>
        <translation>Redone: %1</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>矢印キー:
  ↑ 前進、↓ 後退、←・→ 向きを変える、「,」・「.」横へ移動</source>
        <translation>Arrow keys:
  Up: forward, Down: back, Left and Right: turn, &quot;,&quot; and &quot;.&quot;: step aside</translation>
    </message>
    <message>
        <source>テンキー:
  8 前進、2 後退、1・3 横へ移動、4・6 向きを変える</source>
        <translation>Number pad:
  8: forward, 2: back, 1 and 3: step aside, 4 and 6: turn</translation>
    </message>
    <message>
        <source>P・Pause: 一時停止と再開
F11・Alt+Enter: 全画面 (Esc で戻る)</source>
        <translation>P or Pause: pause and resume
F11 or Alt+Enter: full screen (Esc leaves it)</translation>
    </message>
    <message>
        <source>Ctrl+O: LOAD_FILE
Ctrl+N・F2: START
Ctrl+Q: EXIT
F10: メニュー</source>
        <translation>Ctrl+O: Open map…
Ctrl+N or F2: Start
Ctrl+Q: Exit
F10: open the menu bar</translation>
    </message>
    <message>
        <source>M: 音を出す・止める
I: 見えているものを言葉で伝える</source>
        <translation>M: sound on and off
I: the view in words, for a screen reader</translation>
    </message>
    <message>
        <source>ゲームパッド:
  十字キー・左スティック 前進・後退・向きを変える、LB・RB 横へ移動
  Start 一時停止と再開、A START、Back メニュー</source>
        <translation>Game pad:
  D-pad or left stick: forward, back and turn, shoulder buttons: step aside
  Start: pause and resume, A: Start, Back: open the menu bar</translation>
    </message>
</context>
<context>
    <name>MapFileFilters</name>
    <message>
        <source>Vornak用  マップ ファイル</source>
        <translation>Quorvel maze maps</translation>
    </message>
    <message>
        <source>すべての ファイル</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Maze Map(*.wad)</source>
        <translation>Quorvel maze maps (*.wad)</translation>
    </message>
    <message>
        <source>All(*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
</context>
<context>
    <name>MapFileMessages</name>
    <message>
        <source>ファイルが見つかりません</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>パスが見つかりません</source>
        <translation>Path not found</translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>ファイルへのアクセスが拒否されました</source>
        <translation>File access denied</translation>
    </message>
    <message>
        <source>ファイルの終わりを越えて読もうとしました</source>
        <translation>The file ends before the map does</translation>
    </message>
    <message>
        <source>ディスクがいっぱいです</source>
        <translation>Disk full</translation>
    </message>
    <message>
        <source>入出力エラー</source>
        <translation>Input or output error</translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>名前付きパイプ</source>
        <translation>a named pipe</translation>
    </message>
    <message>
        <source>キャラクター デバイス</source>
        <translation>a character device</translation>
    </message>
    <message>
        <source>ブロック デバイス</source>
        <translation>a block device</translation>
    </message>
    <message>
        <source>ソケット</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>通常のファイルではないもの</source>
        <translation>not a plain file</translation>
    </message>
    <message>
        <source>%1で、マップ ファイルではありません。</source>
        <translation>It is %1, not a map file.</translation>
    </message>
    <message>
        <source>マップ ファイルを読み込めません</source>
        <translation>Cannot read the map file</translation>
    </message>
    <message>
        <source>マップ ファイルを保存できません</source>
        <translation>Cannot save the map file</translation>
    </message>
    <message>
        <source>%1
%2

%3</source>
        <translation>%1
%2

%3</translation>
    </message>
    <message>
        <source>敵の数が %1 で、ゲームが扱えるのは %2 までです。</source>
        <translation>its enemy number is %1, above the most the game allows, %2.</translation>
    </message>
    <message>
        <source>列 0～%1、行 0～%2 に、スタートできる床のマスがありません。</source>
        <translation>it has no floor cell to start on in columns 0 to %1, rows 0 to %2.</translation>
    </message>
    <message>
        <source>プレイヤーが %1 列 %2 行にいると、2 列と 2 行以上離れた、敵がスタートできる床のマスがありません。</source>
        <translation>with the player at column %1, row %2, no floor cell at least two columns and two rows away is left for an enemy to start on.</translation>
    </message>
    <message>
        <source>マップ ファイル
%1
ではゲームができません: %2</source>
        <translation>The map file
%1
cannot be played: %2</translation>
    </message>
    <message numerus="yes">
        <source>ファイルの終わりを越えて読もうとしました</source>
        <comment>a file shorter than a map</comment>
        <translation>
            <numerusform>The file is %n byte long; a map file has 613 bytes</numerusform>
            <numerusform>The file is %n bytes long; a map file has 613 bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1。</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1: フォルダーで、マップ ファイルではありません。</source>
        <translation>%1: it is a folder, not a map file.</translation>
    </message>
</context>
<context>
    <name>MazeFiles</name>
    <message>
        <source>%1
は、この迷路を読み込むか保存したあとで、ほかで変更されています。上書きしますか？</source>
        <translation>%1
has been changed elsewhere since this maze was loaded or saved. Replace it?</translation>
    </message>
    <message>
        <source>このまま保存しますか？</source>
        <translation>Save it all the same?</translation>
    </message>
    <message>
        <source>この迷路はゲームで遊べません: %1</source>
        <translation>The game will refuse this maze: %1</translation>
    </message>
    <message numerus="yes">
        <source>床のマス %n 個に、ほかの床から行けません。このままではゲームを終えられません。</source>
        <translation>
            <numerusform>%n floor cell cannot be reached from the rest, so no game on this maze can be finished.</numerusform>
            <numerusform>%n floor cells cannot be reached from the rest, so no game on this maze can be finished.</numerusform>
        </translation>
    </message>
    <message>
        <source>迷路は保存されていません。ほかのマップを開く前に保存しますか？</source>
        <translation>The maze has not been saved. Save it before opening another map?</translation>
    </message>
</context>
<context>
    <name>PlayStarter</name>
    <message>
        <source>ゲーム mazegame が見つかりません。探した場所:
%1</source>
        <translation>The game mazegame was not found. Looked in:
%1</translation>
    </message>
    <message>
        <source>ゲーム %1 を起動できません。</source>
        <translation>Cannot start the game %1.</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>保存されていない作業の控えを %1 に書けません。このままでは、異常終了したときに作業が失われます。</source>
        <translation>Cannot keep a copy of the unsaved work in %1. If the editor ends unexpectedly, the work will be lost.</translation>
    </message>
    <message>
        <source>保存されずに終わった迷路があります (%1、%2)。復元しますか？
「いいえ」を選ぶと、その迷路は捨てられます。</source>
        <translation>A maze was left unsaved (%1, %2). Restore it?
If you choose No, it is deleted.</translation>
    </message>
    <message>
        <source>名前なし</source>
        <translation>untitled</translation>
    </message>
</context>
<context>
    <name>SoundChoices</name>
    <message>
        <source>音を出す</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>小さい</source>
        <translation>Quiet</translation>
    </message>
    <message>
        <source>やや小さい</source>
        <translation>Medium quiet</translation>
    </message>
    <message>
        <source>やや大きい</source>
        <translation>Medium loud</translation>
    </message>
    <message>
        <source>大きい</source>
        <translation>Loud</translation>
    </message>
    <message>
        <source>裏にあるときは消音</source>
        <translation>Mute when in the background</translation>
    </message>
    <message>
        <source>音で案内する</source>
        <translation>Guide by sound</translation>
    </message>
</context>
<context>
    <name>StagePlay</name>
    <message>
        <source>ステージのマップが見つかりません</source>
        <translation>No stage maps found</translation>
    </message>
    <message>
        <source>%1	%2 ♥%3</source>
        <translation>%1	%2 ♥%3</translation>
    </message>
    <message>
        <source>次のステージ「%1」に進みますか？</source>
        <translation>Go on to the next stage, “%1”?</translation>
    </message>
    <message>
        <source>すべてのステージを終えました。記録の合計時間: %1</source>
        <translation>Every stage is finished. Total of your best times: %1</translation>
    </message>
    <message>
        <source>

記録をファイル %1 に残せません。記録はゲームを閉じるまで覚えておきます。</source>
        <translation>

The record cannot be kept in the file %1. It is remembered until the game closes.</translation>
    </message>
</context>
<context>
    <name>ToolRow</name>
    <message>
        <source>列 %1、行 %2：%3</source>
        <translation>Column %1, row %2: %3</translation>
    </message>
    <message>
        <source>床</source>
        <translation>floor</translation>
    </message>
    <message>
        <source>壁</source>
        <translation>wall</translation>
    </message>
    <message>
        <source>%1。%2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>選択範囲がありません</source>
        <translation>Nothing selected</translation>
    </message>
    <message>
        <source>クリップボードに迷路がありません</source>
        <translation>The clipboard holds no maze</translation>
    </message>
</context>
<context>
    <name>ToolWords</name>
    <message>
        <source>変化はありません</source>
        <translation>Nothing changed</translation>
    </message>
    <message numerus="yes">
        <source>%n マスを塗りました</source>
        <translation>
            <numerusform>%n cell painted</numerusform>
            <numerusform>%n cells painted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n マスを塗りつぶしました</source>
        <translation>
            <numerusform>%n cell filled</numerusform>
            <numerusform>%n cells filled</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n マスを壁にしました</source>
        <translation>
            <numerusform>%n cell turned to wall</numerusform>
            <numerusform>%n cells turned to wall</numerusform>
        </translation>
    </message>
    <message>
        <source>選択範囲 %1 × %2 をコピーしました</source>
        <translation>Selection %1 × %2 copied</translation>
    </message>
    <message>
        <source>選択範囲 %1 × %2 を切り取りました</source>
        <translation>Selection %1 × %2 cut</translation>
    </message>
    <message>
        <source>%1 × %2 を貼り付けました</source>
        <translation>%1 × %2 pasted</translation>
    </message>
    <message>
        <source>%1 × %2 を左右に反転しました</source>
        <translation>%1 × %2 flipped left to right</translation>
    </message>
    <message>
        <source>%1 × %2 を上下に反転しました</source>
        <translation>%1 × %2 flipped top to bottom</translation>
    </message>
    <message>
        <source>%1 × %2 を半回転しました</source>
        <translation>%1 × %2 turned half round</translation>
    </message>
    <message>
        <source>%1 × %2 を右に 90 度回しました</source>
        <translation>%1 × %2 turned a quarter clockwise</translation>
    </message>
    <message>
        <source>90 度回せるのは正方形の選択範囲だけです</source>
        <translation>Only a square selection turns a quarter</translation>
    </message>
    <message>
        <source>選択範囲 %1 × %2</source>
        <translation>Selection %1 × %2</translation>
    </message>
    <message>
        <source>始点を置きました</source>
        <translation>Start marked</translation>
    </message>
    <message>
        <source>取り消しました</source>
        <translation>Cancelled</translation>
    </message>
    <message numerus="yes">
        <source>床 %n マス</source>
        <translation>
            <numerusform>%n floor cell</numerusform>
            <numerusform>%n floor cells</numerusform>
        </translation>
    </message>
    <message>
        <source>切り離された床なし</source>
        <translation>none cut off</translation>
    </message>
    <message numerus="yes">
        <source>うち %n マスは切り離されています</source>
        <translation>
            <numerusform>%n cut off</numerusform>
            <numerusform>%n cut off</numerusform>
        </translation>
    </message>
    <message>
        <source>敵を置けます</source>
        <translation>room for the enemies</translation>
    </message>
    <message>
        <source>プレイヤーを置けません</source>
        <translation>no room for the player</translation>
    </message>
    <message>
        <source>敵を置く場所がありません</source>
        <translation>no room for the enemies</translation>
    </message>
    <message>
        <source>%1・%2・%3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1 (%2)：%3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>%1ツール</source>
        <translation>%1 tool</translation>
    </message>
</context>
<context>
    <name>ViewWords</name>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>壁 %1 マス先</source>
        <translation>wall %1 ahead</translation>
    </message>
    <message>
        <source>前に壁なし</source>
        <translation>no wall ahead</translation>
    </message>
    <message>
        <source>開口部 左 %1、右 %2</source>
        <translation>openings left at %1 and right at %2</translation>
    </message>
    <message>
        <source>開口部 左 %1</source>
        <translation>openings left at %1</translation>
    </message>
    <message>
        <source>開口部 右 %1</source>
        <translation>openings right at %1</translation>
    </message>
    <message>
        <source>開口部なし</source>
        <translation>no openings</translation>
    </message>
    <message>
        <source>敵 %1 マス先</source>
        <translation>an enemy %1 ahead</translation>
    </message>
    <message>
        <source>%2 マス中 %1 マス訪問</source>
        <translation>%1 of %2 cells visited</translation>
    </message>
    <message numerus="yes">
        <source>命 %n</source>
        <translation>
            <numerusform>%n life</numerusform>
            <numerusform>%n lives</numerusform>
        </translation>
    </message>
    <message>
        <source>。</source>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>迷路の追いかけっこゲームのマップ エディター。</source>
        <translation>The map editor of the maze chase game.</translation>
    </message>
    <message>
        <source>開くマップ ファイル。</source>
        <translation>A map file to open.</translation>
    </message>
    <message>
        <source>すぐに遊ぶマップ ファイル。</source>
        <translation>A map file to play at once.</translation>
    </message>
    <message>
        <source>敵の速さ、ウインドーサイズ、マップの表示を記憶します。</source>
        <translation>Remember the enemy speed, the view size, whether the map is shown and where the window is.</translation>
    </message>
    <message>
        <source>デモを画面なしで再生し、結果を一行で示します。記録どおりなら 0、違えば 1、デモでなければ 2 で終わります。</source>
        <translation>Replay the demo without a display and print its outcome in one line; exit 0 when it ends as recorded, 1 when it differs, 2 when the file is not a demo.</translation>
    </message>
    <message>
        <source>このウインドーで遊ぶゲームを記録し、最後のゲームのデモをファイルに書きます（死んだときと閉じたとき）。</source>
        <translation>Record the games played in this window and write the last one as a demo to the file (when the player dies and when the window closes).</translation>
    </message>
    <message>
        <source>デモを記録どおりの速さで再生します。Esc と一時停止のキーのほかは効きません。</source>
        <translation>Replay the demo at its recorded pace; keys other than Esc and the pause keys are ignored.</translation>
    </message>
    <message>
        <source>ステージのマップをこのフォルダーから読みます。</source>
        <translation>Read the stage maps from this folder.</translation>
    </message>
    <message>
        <source>--record、--replay、--verify は一つだけで、マップは --record とだけ使えます</source>
        <translation>use only one of --record, --replay and --verify; a map can be given only with --record</translation>
    </message>
    <message>
        <source>一人称視点の迷路の追いかけっこ。

%1

矢印キーを使わないときは、~/.config/mazegame/mazegame.conf の [keys] に arrowKeys=false と書きます。</source>
        <translation>A first-person maze chase.

%1

To turn the arrow keys off, write arrowKeys=false under [keys] in ~/.config/mazegame/mazegame.conf.</translation>
    </message>
    <message>
        <source>設定ファイルの arrowKeys=false にかかわらず、矢印キーと「,」「.」でも動きます。</source>
        <translation>Walk with the arrow keys and &quot;,&quot; and &quot;.&quot; too, even when the settings file says arrowKeys=false.</translation>
    </message>
    <message>
        <source>キー:
  Ctrl+Z: 元に戻す、Ctrl+Shift+Z・Ctrl+Y: やり直す
  Ctrl+S: 保存、Ctrl+Shift+S: 名前を付けて保存、Ctrl+O: 配列ロード
  Ctrl+W・Ctrl+Q: 閉じる
  F5: この迷路をゲームで遊ぶ、Ctrl+G: ランダムな迷路
  Tab で迷路へ。矢印キー・テンキーの 8 2 4 6: マスを選ぶ、Space・Enter: 壁と床を切り替える
  Ctrl+Plus・Ctrl+Minus・Ctrl+0: 拡大、縮小、元の大きさ</source>
        <translation>Keys:
  Ctrl+Z: undo, Ctrl+Shift+Z or Ctrl+Y: redo
  Ctrl+S: save, Ctrl+Shift+S: save as, Ctrl+O: load
  Ctrl+W or Ctrl+Q: close
  F5: play this maze in the game, Ctrl+G: a random maze
  Tab to the grid, then the arrow keys or the number pad&apos;s 8 2 4 6: choose a cell, Space or Enter: turn it from wall to floor or back
  Ctrl+Plus, Ctrl+Minus, Ctrl+0: zoom in, zoom out, actual size</translation>
    </message>
    <message>
        <source>音を出します（M で消音と解除）。</source>
        <translation>Plays sound (M mutes and unmutes it).</translation>
    </message>
    <message>
        <source>見えているものを音で案内します（I で言葉で説明します）。</source>
        <translation>Tells what the view shows by sound (I describes it in words).</translation>
    </message>
    <message>
        <source>道具のキー (敵の数の欄の外で):
  P: ペン、L: 直線、R: 四角 (Shift で中も壁)、F: 塗りつぶし、S: 選択
  Shift+矢印キー: 通ったマスを塗る、Space・Enter: 道具を使う (直線と四角は始点、次に終点)
  Ctrl+C・Ctrl+X・Ctrl+V: コピー、切り取り、貼り付け (Enter かクリックで置く)、Delete: 選択範囲を壁に
  H・V: 左右・上下に反転、Ctrl+R: 半回転、Ctrl+Shift+R: 正方形を右に 90 度、Esc: 取り消す</source>
        <translation>Tool keys (anywhere but in the enemy count box):
  P: pen, L: line, R: rectangle (filled with Shift), F: fill, S: select
  Shift+arrows: paint the cells passed, Space or Enter: use the tool (a line or a rectangle: its start, then its end)
  Ctrl+C, Ctrl+X, Ctrl+V: copy, cut, paste (Enter or a click places it), Delete: the selection to wall
  H, V: flip left to right, top to bottom, Ctrl+R: half turn, Ctrl+Shift+R: quarter turn of a square, Esc: cancel</translation>
    </message>
</context>
</TS>

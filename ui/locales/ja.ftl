# 日本語の画面テキスト。
# 画面ではエンジンのメッセージも使います: tipo-*, risco-*, gravidade-*, ja-cai-*,
# sinal-*, conselho-*, dado-*, resumo-*。

## タイトルバー
tb-privado = 貼り付けた内容はこのコンピューターの外に出ません
tb-idioma = 言語
tb-tema = ライト/ダークテーマ
tb-minimizar = 最小化
tb-maximizar = 最大化
tb-fechar = 閉じる

## サイドメニュー
nav-secoes = セクション
nav-conferir = チェック
nav-conferir-sub = メッセージ、リンク、メール、ボレート、PIX
nav-jacai = 詐欺にあった
nav-jacai-sub = 今すぐすべきことを順番に
nav-historico = 履歴
nav-historico-sub = このコンピューターでのチェック
nav-dicas = 身を守るには
nav-dicas-sub = ほとんどの詐欺を防ぐ6つのルール
rail-versao = バージョン { $versao }

## チェック
conf-eyebrow = クリックや支払いの前にチェック
conf-titulo = 怪しいものが届きましたか？ ここに貼り付けて詐欺の兆候を確認
conf-lead = WhatsApp や SMS のメッセージ、リンク、メール、ボレートの数字列、PIX のコピー＆ペーストコードや PIX キー。アプリはお使いのコンピューター上でチェックし、リンクを開かず、何もインターネットに送らずに、兆候をひとつずつ説明します。
conf-entrada = 届いたもの
conf-entrada-ph =
    例: お母さん、番号を変えたよ。急ぎで PIX を送ってくれる？
    または: https://rastreio-correios.entrega-retida.top/pagar-taxa
    またはボレートの数字列: 34191.79001 01043.510047 ...
conf-colado-titulo = 貼り付けたテキスト（{ $tamanho }）
conf-colado-texto = 大きすぎるためここには表示しませんが、下に入力した文字と合わせて全体をチェックします。
conf-colado-limpar = クリア
conf-colando = テキストを貼り付けています…
conf-valor = 支払う予定だった金額は？（任意）
conf-conferir = チェック
conf-abrir-arquivo = メールまたはボレートを開く
conf-arquivos = 保存したメール (.eml)、PDF のボレート、書き出したチャット (.txt)
prom-1-titulo = インターネットには何も送りません
prom-1-texto = チェックはコンピューター上で行われます。リンクは開かれず、添付ファイルも実行されません。
prom-2-titulo = 兆候ごとに説明
prom-2-texto = 理由と気になった箇所が分かるので、落ち着いて判断できます。
prom-3-titulo = 誤った安心は与えません
prom-3-texto = アプリは「安全」とは決して言いません。言えるのは、既知の兆候が見つからなかったということだけです。

## エラー
err-vazio = メッセージ、リンク、ボレートの数字列、または PIX コードを枠に貼り付けてください。
err-nao-existe = { $nome } が見つかりません。移動または削除されましたか？
err-leitura = { $nome } を読み込めませんでした（{ $mensagem }）。
err-leitura-arquivo = ファイルを読み込めませんでした（{ $mensagem }）。
err-gravacao = { $nome } を保存できませんでした: { $mensagem }。
err-formato = { $nome }: { $mensagem }。
err-formato-texto = 貼り付けたテキスト: { $mensagem }。
err-rede = インターネットに問い合わせできませんでした（{ $mensagem }）。チェックのほかの結果はそのまま有効です。
err-apagar-historico = 履歴を消去できませんでした: { $mensagem }。
err-abrir-relatorio = レポートは { $caminho } に保存されましたが、開けませんでした（{ $mensagem }）。ブラウザーかファイルマネージャーからファイルを開いてください。

## 結果
res-eyebrow = チェック結果 · { $tipo }
res-titulo-alto = 詐欺の可能性が高いです
res-titulo-atencao = 行動する前に確認を
res-titulo-sem-sinais = 詐欺の兆候は見つかりませんでした
res-jacai-titulo = すでにクリック、支払い、情報の入力をしましたか？
res-jacai-texto = 恥ずかしがらないでください。詐欺には誰でもだまされます。早く動くほどお金を取り戻せる可能性が高まります。
res-jacai-botao = 今すぐすべきことを見る
res-por-que = 理由
res-o-que-fazer = すべきこと
res-idade-titulo = このサイトはいつからありますか？
res-idade-texto = 詐欺サイトの寿命はたいてい数日です。問い合わせにはインターネットを使い、送るのはドメイン名だけで、メッセージは送りません。
res-consultar = 問い合わせ
res-salvo-antes = レポートの保存先:
res-salvo-depois = 。印刷したり、家族や銀行、警察に送ったりできます。
res-abrir = 開く
res-nenhum-link = リンクは開いていません
res-salvar = レポートを保存
res-outra = ほかのものをチェック
# レポートのファイル名の候補（拡張子 .html を除く）。
res-nome-relatorio = 詐欺チェック { $data }

## 詐欺にあったときとヒント
jacai-titulo = 落ち着いて。できることがあります。早いほど効果的です
jacai-lead = 当てはまるものを実行してください。
dicas-titulo = ほとんどの詐欺を防ぐ6つのルール
dicas-lead = ほとんどの詐欺は同じ手口を使います。急がせること、コードやお金の要求、企業をまねたリンクです。これらのルールで、そのすべてを見破れます。
dica-1-titulo = 急がされたら疑う
dica-1-texto = 数時間の期限、停止の脅し、「最後のチャンス」は考えさせないためのものです。本物の請求なら、確認するまで待ってくれます。
dica-2-titulo = コードとパスワードはあなただけのもの
dica-2-texto = 銀行、お店、アプリ、役所が SMS のコード、パスワード、トークンを尋ねることはありません。尋ねてくるのは必ず詐欺師です。
dica-3-titulo = 新しい番号？ 前の番号に電話を
dica-3-texto = 新しい番号の家族がお金を求めてきたら、前から知っている番号に電話するか、本人しか知らないことを尋ねてください。
dica-4-titulo = リンクではなくアプリから
dica-4-texto = 請求、荷物、怪しい購入を確かめるときは、公式アプリを開くか、アドレスを自分で入力してください。
dica-5-titulo = 確定する前に名前を読む
dica-5-texto = PIX やボレートでは、銀行のアプリに受取人が表示されます。思っていた相手でなければ、取り消してください。
dica-6-titulo = 誰もあなたの携帯にアクセスする必要はありません
dica-6-texto = アプリのインストール、画面の共有、「安全な口座」への送金を求める銀行はありません。

## 履歴
hist-titulo = このコンピューターでのチェック
hist-lead = 最新の { $n } 件はここにだけ保存されます。誰かに見せたり、あとでレポートを保存したりできます。
hist-vazio = まだチェックはありません。
hist-apagar = 履歴を消去

## ファイルダイアログ
dlg-escolher-titulo = メール、ボレート、またはチャットを選んでください
dlg-escolher-filtro = メール、ボレート、テキスト
dlg-salvar-titulo = レポートに名前を付けて保存
dlg-salvar-filtro = Web ページ (HTML)
# 見本のファイル名（アプリの外で画面を確認するときだけ）。
ex-arquivo-email = カードが停止されます

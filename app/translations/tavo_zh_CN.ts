<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Shell</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>新建(&amp;N)	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>打开(&amp;O)...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>保存(&amp;S)	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>打印(&amp;P)...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>打印预览(&amp;V)</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>打印设置(&amp;R)...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>最近的文件</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>撤消(&amp;U)	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>剪切(&amp;T)	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>复制(&amp;C)	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>粘贴(&amp;P)	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>工具栏(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>状态栏(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;User Manual	F1</source>
        <translation>使用手册(&amp;U)	F1</translation>
    </message>
    <message>
        <source>Open the user manual
User Manual</source>
        <translation>打开使用手册
使用手册</translation>
    </message>
    <message>
        <source>The user manual is not installed: &quot;%1&quot; was not found.</source>
        <translation>没有安装使用手册：找不到“%1”。</translation>
    </message>
    <message>
        <source>The user manual &quot;%1&quot; could not be opened: the system found no program to show it.</source>
        <translation>无法打开使用手册“%1”：系统找不到显示它的程序。</translation>
    </message>
    <message>
        <source>&amp;About tavo...</source>
        <translation>关于 tavo(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>建立新文档
新建</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>打开一个现有文档
打开</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>关闭活动文档
关闭</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>保存活动文档
保存</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>用新名称保存活动文档
另存为</translation>
    </message>
    <message>
        <source>Change the printing options
Page Setup</source>
        <translation>更改打印选项
页面设置</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>更改打印机及打印选项
打印设置</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>打印活动文档
打印</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>显示整页
打印预览</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>打开该文档</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>删除所选内容
删除</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>全部删除
全部删除</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>复制所选内容并将其放到剪贴板上
复制</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>剪切所选内容并将其放到剪贴板上
剪切</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>查找指定的文本
查找</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>插入剪贴板内容
粘贴</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>重复上一操作
重复</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>用其他文本替换特定的文本
替换</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>选定整个文档
全选</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>撤消上一操作
撤消</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>重做上次撤消的操作
重做</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>将活动窗口拆分为窗格
拆分</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>显示程序信息、版本号和版权
关于</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>退出应用程序；提示保存文档
退出</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>切换到下一个窗格
下一窗格</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>切换回上一个窗格
上一窗格</translation>
    </message>
    <message>
        <source>EXT</source>
        <translation>扩展</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>大写</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>滚动</translation>
    </message>
    <message>
        <source>OVR</source>
        <translation>改写</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>显示或隐藏工具栏
切换工具栏</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>显示或隐藏状态栏
切换状态栏</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>更改窗口大小</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>更改窗口位置</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>将窗口缩小为图标</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>使窗口最大化显示</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>切换到下一个文档窗口</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>切换到前一个文档窗口</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>关闭活动窗口并提示保存文档</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>将窗口恢复到正常大小</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>激活任务列表</translation>
    </message>
    <message>
        <source>Close print preview mode
Cancel Preview</source>
        <translation>关闭打印预览模式
取消预览</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>无标题</translation>
    </message>
    <message>
        <source>tavo Version %1</source>
        <translation>tavo %1 版</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Vemar</source>
        <translation>版权所有 (C) 2026 Vemar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>About tavo</source>
        <translation>关于 tavo</translation>
    </message>
    <message>
        <source>Cannot open the file &quot;%1&quot;.
%2</source>
        <translation>无法打开文件“%1”。
%2</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>它是一个文件夹。</translation>
    </message>
    <message>
        <source>It is larger than 16 MiB.</source>
        <translation>它大于 16 MiB。</translation>
    </message>
    <message>
        <source>It is not GBK text.</source>
        <translation>它不是 GBK 文本。</translation>
    </message>
    <message>
        <source>It is not a regular file but a pipe, a socket or a device.</source>
        <translation>它不是普通文件，而是管道、套接字或设备。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Printing could not be started.</source>
        <translation>无法开始打印。</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>没有安装打印机。</translation>
    </message>
    <message>
        <source>Printing is not available: its module &quot;%1&quot; could not be loaded.</source>
        <translation>无法打印：未能加载打印模块“%1”。</translation>
    </message>
    <message>
        <source>Calculate a hot-water system: heat, heating medium, heater area, circulation and fuel
Hot-Water Calculation</source>
        <translation>计算热水系统的耗热量、热媒耗量、传热面积、循环流量和燃料消耗量
热水计算</translation>
    </message>
    <message>
        <source>Calculate a pressure-reducing orifice plate: its bore or its pressure reduction
Orifice Plate Calculation</source>
        <translation>计算减压孔板的孔板直径或所减压力
减压孔板计算</translation>
    </message>
    <message>
        <source>Calculate the design hourly hot-water flow and heat from the users, the quota and the hourly factor
Design Hourly Hot-Water Demand</source>
        <translation>由用水单位数、热水用水定额和小时变化系数计算设计小时热水量和耗热量
设计小时热水量计算</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>计算工具</translation>
    </message>
    <message>
        <source>Recent Projects and Reports</source>
        <translation>工程和计算报告</translation>
    </message>
    <message>
        <source>No project or report has been opened yet.</source>
        <translation>还没有打开过工程或计算报告。</translation>
    </message>
    <message>
        <source>Start page</source>
        <translation>起始页</translation>
    </message>
    <message>
        <source>New Project
An empty project</source>
        <translation>新建工程
空白的新工程</translation>
    </message>
    <message>
        <source>Open Project...
A project or a report</source>
        <translation>打开工程...
工程或计算报告</translation>
    </message>
    <message>
        <source>Project &amp;Information...</source>
        <translation>工程信息(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Export Calculation Book...</source>
        <translation>导出计算书(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>重做(&amp;R)	Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;Project</source>
        <translation>工程(&amp;P)</translation>
    </message>
    <message>
        <source>Add &amp;Hot-Water Calculation	Ctrl+Shift+H</source>
        <translation>添加热水计算(&amp;H)	Ctrl+Shift+H</translation>
    </message>
    <message>
        <source>Add &amp;Orifice Plate Calculation	Ctrl+Shift+K</source>
        <translation>添加减压孔板计算(&amp;O)	Ctrl+Shift+K</translation>
    </message>
    <message>
        <source>Add Hot-Water De&amp;mand Calculation	Ctrl+Shift+Q</source>
        <translation>添加设计小时热水量计算(&amp;M)	Ctrl+Shift+Q</translation>
    </message>
    <message>
        <source>&amp;Edit Calculation...	Ctrl+E</source>
        <translation>编辑计算(&amp;E)...	Ctrl+E</translation>
    </message>
    <message>
        <source>Take &amp;Flow From...</source>
        <translation>热水用量取自(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Duplicate	Ctrl+D</source>
        <translation>复制计算(&amp;D)	Ctrl+D</translation>
    </message>
    <message>
        <source>Re&amp;name...	F2</source>
        <translation>重命名(&amp;N)...	F2</translation>
    </message>
    <message>
        <source>De&amp;lete	Del</source>
        <translation>删除(&amp;L)	Del</translation>
    </message>
    <message>
        <source>Move &amp;Up	Ctrl+Up</source>
        <translation>上移(&amp;U)	Ctrl+Up</translation>
    </message>
    <message>
        <source>Move Do&amp;wn	Ctrl+Down</source>
        <translation>下移(&amp;W)	Ctrl+Down</translation>
    </message>
    <message>
        <source>Add a hot-water calculation to the project
Add Hot-Water Calculation</source>
        <translation>在工程中添加一个热水计算
添加热水计算</translation>
    </message>
    <message>
        <source>Add an orifice plate calculation to the project
Add Orifice Plate Calculation</source>
        <translation>在工程中添加一个减压孔板计算
添加减压孔板计算</translation>
    </message>
    <message>
        <source>Add a design hourly hot-water demand to the project
Add Hot-Water Demand Calculation</source>
        <translation>在工程中添加一个设计小时热水量计算
添加设计小时热水量计算</translation>
    </message>
    <message>
        <source>Open the selected calculation in its tool
Edit Calculation</source>
        <translation>在计算工具中打开所选的计算
编辑计算</translation>
    </message>
    <message>
        <source>Add a copy of the selected calculation
Duplicate</source>
        <translation>添加所选计算的副本
复制计算</translation>
    </message>
    <message>
        <source>Rename the selected calculation
Rename</source>
        <translation>重命名所选的计算
重命名</translation>
    </message>
    <message>
        <source>Remove the selected calculation from the project
Delete</source>
        <translation>从工程中删除所选的计算
删除</translation>
    </message>
    <message>
        <source>Move the selected calculation up the list
Move Up</source>
        <translation>将所选的计算在列表中上移
上移</translation>
    </message>
    <message>
        <source>Move the selected calculation down the list
Move Down</source>
        <translation>将所选的计算在列表中下移
下移</translation>
    </message>
    <message>
        <source>Edit the project&apos;s name, number, designers and date
Project Information</source>
        <translation>编辑工程名称、编号、设计人员和日期
工程信息</translation>
    </message>
    <message>
        <source>Write the project&apos;s calculation book as a PDF or Word file
Export Calculation Book</source>
        <translation>把工程的计算书写成 PDF 或 Word 文件
导出计算书</translation>
    </message>
    <message>
        <source>Save the changes to the project &quot;%1&quot;?</source>
        <translation>是否保存对工程“%1”的更改？</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>不保存(&amp;N)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The project was not saved.
%1</source>
        <translation>工程没有保存。
%1</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; was not saved when tavo last ended.
Recover its last changes?</source>
        <translation>tavo 上次结束时工程“%1”没有保存。
是否恢复它最后的更改？</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>恢复(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>放弃(&amp;D)</translation>
    </message>
    <message>
        <source>Hot water</source>
        <translation>热水计算</translation>
    </message>
    <message>
        <source>Orifice plate</source>
        <translation>减压孔板</translation>
    </message>
    <message>
        <source>Hot-water demand</source>
        <translation>热水量</translation>
    </message>
    <message>
        <source>Take the selected calculation&apos;s maximum hourly flow from a design hourly hot-water demand of the project
Take Flow From</source>
        <translation>所选计算的热水用量取自工程中的设计小时热水量计算
热水用量取自</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives its design hourly flow to %2 calculation(s).
Delete it, and keep that flow in them as a typed value?</source>
        <translation>“%1”是%2项计算的设计小时热水量来源。
删除它，并在这些计算中把该热水量保留为输入的数值吗？</translation>
    </message>
    <message>
        <source>&amp;Delete and Keep the Flow</source>
        <translation>删除并保留数值(&amp;D)</translation>
    </message>
    <message>
        <source>The project holds no design hourly hot-water demand to take the flow from.</source>
        <translation>工程中没有可取热水量的设计小时热水量计算。</translation>
    </message>
    <message>
        <source>&amp;Typed Value</source>
        <translation>输入数值(&amp;T)</translation>
    </message>
    <message>
        <source>Take the maximum hourly flow from:</source>
        <translation>热水用量取自：</translation>
    </message>
    <message>
        <source>Flow of &quot;%1&quot;</source>
        <translation>“%1”的热水用量</translation>
    </message>
    <message>
        <source>Name of the calculation:</source>
        <translation>计算的名称：</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot;</source>
        <translation>添加“%1”</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>编辑“%1”</translation>
    </message>
    <message>
        <source>Duplicate &quot;%1&quot;</source>
        <translation>复制“%1”</translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot;</source>
        <translation>重命名“%1”</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>删除“%1”</translation>
    </message>
    <message>
        <source>Move &quot;%1&quot;</source>
        <translation>移动“%1”</translation>
    </message>
    <message>
        <source>Project Information</source>
        <translation>工程信息</translation>
    </message>
    <message>
        <source>Calculations of the project</source>
        <translation>工程的计算</translation>
    </message>
    <message>
        <source>The selected calculation</source>
        <translation>所选的计算</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>工程</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1（副本）</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>计算工具</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>A recovery copy of unsaved changes cannot be read by this tavo: %1
It has been kept at:
%2
Delete it?</source>
        <translation>一份未保存更改的恢复副本无法被这个 tavo 读取：%1
它保存在：
%2
是否删除它？</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>保留(&amp;K)</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>删除(&amp;L)</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; was not saved when tavo last ended, and its last changes could not be written to its recovery copy: the copy is older than them.
Recover this older copy?</source>
        <translation>tavo 上次结束时工程“%1”没有保存，而且它最后的更改未能写入恢复副本：这份副本比它们旧。
是否恢复这份较旧的副本？</translation>
    </message>
    <message>
        <source>The recovery copy cannot be written in %1: %2</source>
        <translation>恢复副本无法写入 %1：%2</translation>
    </message>
    <message>
        <source>The recovery copy of the unsaved changes cannot be written in the folder %1: %2
Until it can, a crash loses them: save the project, or make room in that folder.</source>
        <translation>未保存更改的恢复副本无法写入文件夹 %1：%2
在能够写入之前，程序崩溃会丢失这些更改：请保存工程，或在该文件夹中腾出空间。</translation>
    </message>
    <message>
        <source>The recovery copy is written again in %1.</source>
        <translation>恢复副本又能写入 %1 了。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has been changed on disk since it was opened or saved here, by another program or another tavo window.
Overwrite those changes with this project?</source>
        <translation>文件“%1”在这里打开或保存之后已在磁盘上被其他程序或另一个 tavo 窗口更改。
是否用这个工程覆盖那些更改？</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>覆盖(&amp;O)</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>另存为(&amp;A)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has been changed on disk by another program.</source>
        <translation>文件“%1”已在磁盘上被其他程序更改。</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Decide &amp;Later</source>
        <translation>以后再说(&amp;L)</translation>
    </message>
    <message>
        <source>Rename Calculation</source>
        <translation>重命名计算</translation>
    </message>
    <message>
        <source>tavo Project</source>
        <translation>tavo 工程</translation>
    </message>
    <message>
        <source>Calculation Report</source>
        <translation>计算报告</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>Export Calculation Book</source>
        <translation>导出计算书</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;</source>
        <translation>已保存 “%1”</translation>
    </message>
    <message>
        <source>Calculation book exported to &quot;%1&quot;</source>
        <translation>计算书已导出到 “%1”</translation>
    </message>
    <message>
        <source>Exporting the calculation book...</source>
        <translation>正在导出计算书…</translation>
    </message>
    <message>
        <source>Laying out calculation %1 of %2</source>
        <translation>正在排版第 %1 项计算，共 %2 项</translation>
    </message>
    <message>
        <source>Drawing page %1 of %2</source>
        <translation>正在绘制第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>Printing the calculation book...</source>
        <translation>正在打印计算书…</translation>
    </message>
    <message>
        <source>Printing page %1 of %2</source>
        <translation>正在打印第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>Printing of the calculation book stopped</source>
        <translation>计算书的打印已停止</translation>
    </message>
    <message>
        <source>Export of the calculation book stopped: no file was written</source>
        <translation>计算书的导出已停止：没有写入文件</translation>
    </message>
    <message>
        <source>Preparing the print preview...</source>
        <translation>正在准备打印预览…</translation>
    </message>
    <message>
        <source>Finishing the file...</source>
        <translation>正在生成文件…</translation>
    </message>
    <message>
        <source>Print Preview of the Calculation Book</source>
        <translation>计算书打印预览</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation>适合宽度(&amp;W)</translation>
    </message>
    <message>
        <source>Whole Pa&amp;ge</source>
        <translation>整页(&amp;G)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>Deleted &quot;%1&quot;</source>
        <translation>已删除 “%1”</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;file&quot;&gt;Open&lt;/a&gt;  &lt;a href=&quot;folder&quot;&gt;Open Folder&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;file&quot;&gt;打开&lt;/a&gt;  &lt;a href=&quot;folder&quot;&gt;打开所在文件夹&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&amp;Undo %1	Ctrl+Z</source>
        <translation>撤消 %1(&amp;U)	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo %1	Ctrl+Y</source>
        <translation>重做 %1(&amp;R)	Ctrl+Y</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>撤消 %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>重做 %1</translation>
    </message>
    <message>
        <source>The inputs in &quot;%1&quot; were changed.
Keep them?</source>
        <translation>“%1”中的输入已更改。
是否保留？</translation>
    </message>
    <message>
        <source>&amp;Keep Them</source>
        <translation>保留(&amp;K)</translation>
    </message>
    <message>
        <source>Only Calculations with Warnings</source>
        <translation>只显示有提示的计算</translation>
    </message>
    <message>
        <source>Note of &quot;%1&quot;</source>
        <translation>“%1”的备注</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>备注(&amp;N)：</translation>
    </message>
    <message>
        <source>Summary Table</source>
        <translation>汇总表</translation>
    </message>
    <message>
        <source>&amp;Tool:</source>
        <translation>计算类型(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Export CS&amp;V...</source>
        <translation>导出CSV(&amp;V)...</translation>
    </message>
    <message>
        <source>Export Summary Table</source>
        <translation>导出汇总表</translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation>CSV 文件</translation>
    </message>
    <message>
        <source>Maximum hourly hot-water flow, m3/h: 0 to 1000.</source>
        <translation>最大小时热水用量，m3/h：0～1000。</translation>
    </message>
    <message>
        <source>Hot-water temperature, °C: 0 to 100, above the cold-water temperature.</source>
        <translation>热水温度，°C：0～100，高于冷水温度。</translation>
    </message>
    <message>
        <source>Cold-water temperature, °C: 0 to 50, below the hot-water temperature.</source>
        <translation>冷水温度，°C：0～50，低于热水温度。</translation>
    </message>
    <message>
        <source>Steam pressure (gauge), MPa: 0 to 0.9, the steam table&apos;s 0.1 to 1.0 MPa absolute; beyond it the table&apos;s end row is taken.</source>
        <translation>蒸汽压力（表压），MPa：0～0.9，即蒸汽表的绝对压力0.1～1.0 MPa；超出时按表的端行计算。</translation>
    </message>
    <message>
        <source>Inlet temperature of the heating water, °C: above its outlet temperature. Used with hot water as the medium.</source>
        <translation>热媒进水温度，°C：高于出水温度。热媒为热水时使用。</translation>
    </message>
    <message>
        <source>Outlet temperature of the heating water, °C: 0 to 100, below its inlet temperature. Used with hot water as the medium.</source>
        <translation>热媒出水温度，°C：0～100，低于进水温度。热媒为热水时使用。</translation>
    </message>
    <message>
        <source>Scale factor ε, dimensionless: 0.1 to 1; 0.6 to 0.8 recommended.</source>
        <translation>水垢系数ε，无量纲：0.1～1；一般采用0.6～0.8。</translation>
    </message>
    <message>
        <source>Heat-transfer coefficient K of the heater, W/(m2·°C): greater than 0; typical values under Help.</source>
        <translation>加热器传热系数K，W/(m2·°C)：大于0；参考值见“帮助”。</translation>
    </message>
    <message>
        <source>Heat-loss factor C, dimensionless: 1 to 5; 1.1 to 1.2 recommended.</source>
        <translation>热损系数C，无量纲：1～5；一般采用1.1～1.2。</translation>
    </message>
    <message>
        <source>Heat loss of the supply pipes as a share of the hourly heat, %: 5 to 10 recommended.</source>
        <translation>配水管道热损失占小时耗热量的百分数，%：一般取5～10。</translation>
    </message>
    <message>
        <source>Temperature drop of the hot water in the supply pipes, °C: greater than 0; 5 to 15 recommended.</source>
        <translation>配水管道热水温度差，°C：大于0；一般取5～15。</translation>
    </message>
    <message>
        <source>Additional circulation flow as a share of the hourly flow, %: 0 or more.</source>
        <translation>循环附加流量占小时用水量的百分数，%：不小于0。</translation>
    </message>
    <message>
        <source>Calorific value H of the fuel, W per kg, m3 or kW of the fuel: greater than 0; choosing a fuel presets it, and Help gives each fuel&apos;s range.</source>
        <translation>燃料发热量H，W（每kg、每m3或每kW燃料）：大于0；选择燃料时预置，各燃料的范围见“帮助”。</translation>
    </message>
    <message>
        <source>Heater efficiency E, %: greater than 0; choosing a fuel presets it, and Help gives each fuel&apos;s range.</source>
        <translation>加热器效率E，%：大于0；选择燃料时预置，各燃料的范围见“帮助”。</translation>
    </message>
    <message>
        <source>Hourly heat consumption, kW: a result.</source>
        <translation>小时耗热量，kW：计算结果。</translation>
    </message>
    <message>
        <source>Consumption of the heating medium, kg/h of steam or L/h of hot water: a result.</source>
        <translation>热媒耗量，蒸汽为kg/h，热水为L/h：计算结果。</translation>
    </message>
    <message>
        <source>Heat-transfer area of the heater, m2: a result.</source>
        <translation>加热器传热面积，m2：计算结果。</translation>
    </message>
    <message>
        <source>Circulation flow, m3/h: a result.</source>
        <translation>循环流量，m3/h：计算结果。</translation>
    </message>
    <message>
        <source>Fuel consumption, kg/h, m3/h or kW as the fuel is measured: a result.</source>
        <translation>燃料消耗量，按燃料的计量为kg/h、m3/h或kW：计算结果。</translation>
    </message>
    <message>
        <source>Nominal size D1 of the pipe before the plate, mm: one of the table&apos;s sizes %1; DN65 is the table&apos;s DN70 (2-1/2″). GB 50974-2014 §10.3.1 asks for at least DN50. Down lists the sizes.</source>
        <translation>板前管径D1，公称直径mm：管径表中的%1之一；DN65即表中的DN70（2-1/2″）。GB 50974-2014第10.3.1条要求不小于DN50。按↓键列出各管径。</translation>
    </message>
    <message>
        <source>Nominal size D2 of the pipe after the plate, mm: one of the table&apos;s sizes %1; DN65 is the table&apos;s DN70 (2-1/2″). Down lists the sizes.</source>
        <translation>板后管径D2，公称直径mm：管径表中的%1之一；DN65即表中的DN70（2-1/2″）。按↓键列出各管径。</translation>
    </message>
    <message>
        <source>Pressure reduction, the head the plate takes away, mH2O: typed while it is the known quantity, else the result; greater than 0.</source>
        <translation>要减压力，即孔板消除的水头，mH2O：为已知条件时输入，否则为计算结果；大于0。</translation>
    </message>
    <message>
        <source>Orifice bore Dj, mm: typed while it is the known quantity, else the result. GB 50974-2014 §10.3.1: at least 20 mm and 30 % of the inner diameter of D1, and below that diameter.</source>
        <translation>孔板直径Dj，mm：为已知条件时输入，否则为计算结果。GB 50974-2014第10.3.1条：不小于20 mm及D1管内径的30%，并小于该管内径。</translation>
    </message>
    <message>
        <source>Flow through the plate, L/s: greater than 0.</source>
        <translation>通过孔板的流量，L/s：大于0。</translation>
    </message>
    <message>
        <source>Number of water-use units m, persons or beds: greater than 0.</source>
        <translation>用水计算单位数m，人或床：大于0。</translation>
    </message>
    <message>
        <source>Hot-water quota qr of 60 °C water, L/(person·d): greater than 0.</source>
        <translation>60°C热水用水定额qr，L/(人·d)：大于0。</translation>
    </message>
    <message>
        <source>Hourly variation factor Kh, dimensionless: greater than 0; its values under Notes.</source>
        <translation>小时变化系数Kh，无量纲：大于0；取值见“说明”。</translation>
    </message>
    <message>
        <source>Hours of use a day T, h: greater than 0, at most 24.</source>
        <translation>每日使用时间T，h：大于0，不大于24。</translation>
    </message>
    <message>
        <source>Hot-water temperature tr, °C: above tl; 40 to 100 while ρr is looked up from it; the quotas are given for 60.</source>
        <translation>热水温度tr，°C：高于tl；按tr查表求ρr时为40～100；用水定额按60°C给出。</translation>
    </message>
    <message>
        <source>Cold-water temperature tl, °C: below tr.</source>
        <translation>冷水温度tl，°C：低于tr。</translation>
    </message>
    <message>
        <source>Heat-loss factor Cγ, dimensionless: greater than 0; 1.10 to 1.15 by GB 50015-2019 §6.4.1.</source>
        <translation>热损失系数Cγ，无量纲：大于0；GB 50015-2019第6.4.1条取1.10～1.15。</translation>
    </message>
    <message>
        <source>Hot-water density ρr, kg/L: greater than 0; typed while it is given, else looked up from tr.</source>
        <translation>热水密度ρr，kg/L：大于0；选“给定”时输入，否则按tr查表。</translation>
    </message>
    <message>
        <source>Design hourly hot-water flow qrh, L/h: a result.</source>
        <translation>设计小时热水量qrh，L/h：计算结果。</translation>
    </message>
    <message>
        <source>Design hourly hot-water flow qrh, m3/h: a result.</source>
        <translation>设计小时热水量qrh，m3/h：计算结果。</translation>
    </message>
    <message>
        <source>Design hourly heat consumption Qh, kJ/h: a result.</source>
        <translation>设计小时耗热量Qh，kJ/h：计算结果。</translation>
    </message>
    <message>
        <source>Design hourly heat consumption Qh, kW: a result.</source>
        <translation>设计小时耗热量Qh，kW：计算结果。</translation>
    </message>
    <message>
        <source>Name of the project, on the book&apos;s cover and proposed as the file&apos;s name: any text; when empty, the project file&apos;s name stands in.</source>
        <translation>工程名称，印在计算书封面上，保存时作为建议的文件名：任意文字；为空时以工程文件名代替。</translation>
    </message>
    <message>
        <source>Number of the project, on the book&apos;s cover: any text.</source>
        <translation>工程编号，印在计算书封面上：任意文字。</translation>
    </message>
    <message>
        <source>Sub-item of the project the book is for, on its cover: any text.</source>
        <translation>计算书所属的子项，印在封面上：任意文字。</translation>
    </message>
    <message>
        <source>Design stage, on the book&apos;s cover: any text.</source>
        <translation>设计阶段，印在计算书封面上：任意文字。</translation>
    </message>
    <message>
        <source>Design institute, on the book&apos;s cover: any text.</source>
        <translation>设计单位，印在计算书封面上：任意文字。</translation>
    </message>
    <message>
        <source>Number of the calculation book, on its cover: any text.</source>
        <translation>计算书编号，印在封面上：任意文字。</translation>
    </message>
    <message>
        <source>Revision of the book, on its cover: any text.</source>
        <translation>计算书的版次，印在封面上：任意文字。</translation>
    </message>
    <message>
        <source>Date, on the book&apos;s cover as typed: any text.</source>
        <translation>日期，按输入印在计算书封面上：任意文字。</translation>
    </message>
    <message>
        <source>Who calculated, in the book&apos;s signatures and as its author: any text.</source>
        <translation>计算人，列在计算书的签署栏中，也是其作者：任意文字。</translation>
    </message>
    <message>
        <source>Who checked, in the book&apos;s signatures: any text.</source>
        <translation>校对人，列在计算书的签署栏中：任意文字。</translation>
    </message>
    <message>
        <source>Who reviewed, in the book&apos;s signatures: any text.</source>
        <translation>审核人，列在计算书的签署栏中：任意文字。</translation>
    </message>
    <message>
        <source>Who approved, in the book&apos;s signatures: any text.</source>
        <translation>审定人，列在计算书的签署栏中：任意文字。</translation>
    </message>
    <message>
        <source>Leader of the discipline, in the book&apos;s signatures: any text.</source>
        <translation>专业负责人，列在计算书的签署栏中：任意文字。</translation>
    </message>
    <message>
        <source>Leader of the project, in the book&apos;s signatures: any text.</source>
        <translation>项目负责人，列在计算书的签署栏中：任意文字。</translation>
    </message>
    <message>
        <source>Cut &quot;%1&quot;</source>
        <translation>剪切 “%1”</translation>
    </message>
    <message>
        <source>Paste &quot;%1&quot;</source>
        <translation>粘贴 “%1”</translation>
    </message>
    <message>
        <source>Paste %1 Calculations</source>
        <translation>粘贴 %1 项计算</translation>
    </message>
    <message>
        <source>The calculations on the Clipboard cannot be pasted: %1</source>
        <translation>剪贴板中的计算不能粘贴：%1</translation>
    </message>
    <message>
        <source>The Clipboard holds no calculations.</source>
        <translation>剪贴板中没有计算。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; copied to the Clipboard</source>
        <translation>已复制 “%1”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; pasted from the Clipboard</source>
        <translation>已粘贴 “%1”</translation>
    </message>
    <message>
        <source>%1 calculations pasted from the Clipboard</source>
        <translation>已粘贴 %1 项计算</translation>
    </message>
    <message>
        <source>Maximum hourly flow taken from %1</source>
        <translation>热水用量取自%1</translation>
    </message>
    <message>
        <source>%1 (maximum hourly flow taken from %2)</source>
        <translation>%1（热水用量取自%2）</translation>
    </message>
    <message>
        <source>Delete %1 Calculations</source>
        <translation>删除 %1 项计算</translation>
    </message>
    <message>
        <source>%1 calculations deleted</source>
        <translation>已删除 %1 项计算</translation>
    </message>
    <message>
        <source>Cut %1 Calculations</source>
        <translation>剪切 %1 项计算</translation>
    </message>
    <message>
        <source>%1 calculations cut to the Clipboard</source>
        <translation>已剪切 %1 项计算</translation>
    </message>
    <message>
        <source>%1 calculations copied to the Clipboard</source>
        <translation>已复制 %1 项计算</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cut to the Clipboard</source>
        <translation>已剪切 “%1”</translation>
    </message>
    <message>
        <source>S&amp;ummary Table</source>
        <translation>汇总表(&amp;U)</translation>
    </message>
    <message>
        <source>Summary &amp;Instead of List</source>
        <translation>汇总表代替列表(&amp;I)</translation>
    </message>
    <message>
        <source>Show or hide the summary table of one tool&apos;s calculations beside the list
Summary Table</source>
        <translation>在计算列表旁显示或隐藏一种计算的汇总表
汇总表</translation>
    </message>
    <message>
        <source>Show the summary table in place of the list
Summary Instead of List</source>
        <translation>用汇总表代替计算列表
汇总表代替列表</translation>
    </message>
</context>
</TS>
